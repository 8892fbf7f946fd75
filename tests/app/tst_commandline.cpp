// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include <QTest>

using namespace traven;
using Action = CommandLine::Action;

Q_DECLARE_METATYPE(Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheCommandLineAsks_data();
    void readsWhatTheCommandLineAsks();
};

void TestCommandLine::readsWhatTheCommandLineAsks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // For an error, a piece of its message; otherwise the -display value.
    QTest::addColumn<QString>("detail");

    QTest::newRow("nothing") << QStringList{} << Action::Play << "";
    QTest::newRow("help") << QStringList{"--help"} << Action::Help << "";
    QTest::newRow("short help") << QStringList{"-h"} << Action::Help << "";
    QTest::newRow("version") << QStringList{"--version"} << Action::Version << "";
    QTest::newRow("help after a Qt option")
        << QStringList{"-platform", "xcb", "--help"} << Action::Help << "";
    QTest::newRow("Qt's display") << QStringList{"-display", ":1"} << Action::Play << ":1";
    QTest::newRow("Qt's option with two dashes")
        << QStringList{"--display", ":2"} << Action::Play << ":2";
    QTest::newRow("Qt's flags and option=value")
        << QStringList{"-reverse", "-style=fusion", "-geometry", "200x100+5+5"} << Action::Play
        << "";
    // A value that looks like an option is still the option's value.
    QTest::newRow("a value like an option")
        << QStringList{"-qwindowtitle", "--help"} << Action::Play << "";
    QTest::newRow("unknown option") << QStringList{"--fast"} << Action::Error << "'--fast'";
    QTest::newRow("unknown short option") << QStringList{"-x"} << Action::Error << "'-x'";
    QTest::newRow("a Qt option without its value")
        << QStringList{"-display"} << Action::Error << "needs a value";
    QTest::newRow("an argument") << QStringList{"30"} << Action::Error << "'30'";
}

void TestCommandLine::readsWhatTheCommandLineAsks()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, detail);

    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    const CommandLine command = readCommandLine({texts.begin(), texts.end()});
    QCOMPARE(command.action, action);
    if (action == Action::Error)
        QVERIFY2(QString::fromStdString(command.error).contains(detail), command.error.c_str());
    else
        QCOMPARE(QString::fromStdString(command.display), detail);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
