// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"
#include "usagetext.h"

#include <QTest>

using namespace traven;
using Action = CommandLine::Action;

// Checks the two stages of the game's argument handling: readCommandLine decides from the
// arguments whether to play, answer or refuse, and leftoverArgumentError judges what remains once
// Qt has taken its own. Both tests are table driven: toStrings turns a row's arguments into
// std::strings, and told cuts a usage error down to its bare message for comparison. The metatype
// declaration lets Action itself be a column of such a table.
Q_DECLARE_METATYPE(Action)

namespace {

// The strings own their bytes and the tests pass views of them, so the returned vector must stay
// alive for the whole call.
std::vector<std::string> toStrings(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    return texts;
}

// The error as the player reads it without a translation, less the program's
// name before it and the pointer to --help after it.
QString told(const UsageError& error)
{
    // No error gives a null QString, which compares equal to the empty text in the rows that
    // expect none.
    if (!error)
        return {};
    const QString lines = usageErrorText(error);
    const QString prefix = QStringLiteral("traven: ");
    const QString hint = QStringLiteral("\nTry 'traven --help' for more information.\n");
    // Text of another shape comes back whole inside a marker, so that an exact comparison fails
    // and prints what was really there.
    if (!lines.startsWith(prefix) || !lines.endsWith(hint))
        return QStringLiteral("(not a usage error: %1)").arg(lines);
    // With the prefix's 8 characters and the hint cut off, the text for -x comes down to "unknown
    // option '-x'".
    return lines.mid(prefix.size(), lines.size() - prefix.size() - hint.size());
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheCommandLineAsks_data();
    void readsWhatTheCommandLineAsks();
    void refusesWhatQtLeft_data();
    void refusesWhatQtLeft();
};

void TestCommandLine::readsWhatTheCommandLineAsks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // For an error, a piece of its message; otherwise the -display value,
    // and the -platform value after a space where there is one.
    QTest::addColumn<QString>("detail");

    QTest::newRow("nothing") << QStringList{} << Action::Play << "";
    QTest::newRow("help") << QStringList{"--help"} << Action::Help << "";
    QTest::newRow("short help") << QStringList{"-h"} << Action::Help << "";
    QTest::newRow("version") << QStringList{"--version"} << Action::Version << "";
    // The value xcb is stepped over and --help still found; the empty detail also requires that a
    // Help result keeps no platform.
    QTest::newRow("help after a Qt option")
        << QStringList{"-platform", "xcb", "--help"} << Action::Help << "";
    QTest::newRow("Qt's display") << QStringList{"-display", ":1"} << Action::Play << ":1";
    QTest::newRow("Qt's platform and display")
        << QStringList{"-platform", "xcb", "-display", ":1"} << Action::Play << ":1 xcb";
    QTest::newRow("an empty argument, left to Qt") << QStringList{""} << Action::Play << "";
    QTest::newRow("Qt's option with two dashes")
        << QStringList{"--display", ":2"} << Action::Play << ":2";
    // Left to Qt, which takes what it knows; what it leaves is refused later.
    QTest::newRow("other options")
        << QStringList{"-title", "x", "--fast", "30"} << Action::Play << "";
    // Every option of Qt's that takes a value, given without it. Qt itself
    // would drop some of them silently and leave the others as unknown.
    for (const char* option :
         {"-display", "-platform", "-platformpluginpath", "-platformtheme", "-qwindowgeometry",
          "-geometry", "-qwindowtitle", "-title", "-qwindowicon", "-icon", "-plugin", "-session",
          "-style", "-stylesheet", "-qmljsdebugger", "-name", "-visual", "--title"})
        QTest::addRow("%s without its value", option)
            << QStringList{QStringLiteral("-reverse"), QString::fromLatin1(option)} << Action::Error
            << QStringLiteral("option '%1' needs a value").arg(option);
    // -title takes the next argument whatever it is, so --help becomes its value here and asks for
    // nothing.
    QTest::newRow("a value that looks like an option")
        << QStringList{"-title", "--help"} << Action::Play << "";
    // An option joined to its value by = does not wait for another argument, so standing last is
    // no error.
    QTest::newRow("a value given with the option")
        << QStringList{"-style=fusion"} << Action::Play << "";
    QTest::newRow("help after the end of the options")
        << QStringList{"--", "--help"} << Action::Play << "";
}

void TestCommandLine::refusesWhatQtLeft_data()
{
    QTest::addColumn<QStringList>("leftover");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing") << QStringList{} << "";
    // The first leftover alone is named; 30 goes unmentioned.
    QTest::newRow("an option") << QStringList{"--fast", "30"} << "unknown option '--fast'";
    QTest::newRow("a short option") << QStringList{"-x"} << "unknown option '-x'";
    QTest::newRow("an argument") << QStringList{"30"}
                                 << "unexpected argument '30': the game takes none";
    // A dash with nothing after it names no option, so it is refused as a plain argument.
    QTest::newRow("a lone dash") << QStringList{"-"}
                                 << "unexpected argument '-': the game takes none";
    QTest::newRow("the end of the options") << QStringList{"--"} << "";
    QTest::newRow("an option after the end of the options")
        << QStringList{"--", "--fast"} << "unexpected argument '--fast': the game takes none";
    // Just the first -- ends the options; the second is an argument like any other.
    QTest::newRow("a second end of the options")
        << QStringList{"--", "--"} << "unexpected argument '--': the game takes none";
}

void TestCommandLine::readsWhatTheCommandLineAsks()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, detail);

    const std::vector<std::string> texts = toStrings(arguments);
    const CommandLine command = readCommandLine({texts.begin(), texts.end()});
    QCOMPARE(command.action, action);
    // An error needs to contain just the row's piece of message. Otherwise the match is exact, and
    // the platform is joined on only when there is one: ":1" stays as it is, while ":1" with "xcb"
    // becomes ":1 xcb".
    if (action == Action::Error)
        QVERIFY2(told(command.error).contains(detail), qPrintable(told(command.error)));
    else
        QCOMPARE(QString::fromStdString(command.platform.empty()
                                            ? command.display
                                            : command.display + ' ' + command.platform),
                 detail);
}

void TestCommandLine::refusesWhatQtLeft()
{
    QFETCH(QStringList, leftover);
    QFETCH(QString, error);

    const std::vector<std::string> texts = toStrings(leftover);
    QCOMPARE(told(leftoverArgumentError({texts.begin(), texts.end()})), error);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
