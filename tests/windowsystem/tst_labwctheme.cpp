// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "labwctheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace traven;

// Checks how labwc's settings become window frame margins and title fonts. The frame test writes
// files into a scratch folder, points the environment at it, then passes labwcPlaces() to
// readLabwcTheme() and the theme to labwcFrame(). The font test skips the disk and gives XML
// straight to readLabwcRcXml(), and the last test measures real fonts with labwcFontHeight(). The
// process environment is shared and stays changed after a test, so a test that calls labwcPlaces()
// must first set or clear the variables it depends on.
class TestLabwcTheme : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds a slot's rows by its name plus _data, and QFETCH and QTEST find columns by
    // their text, so a rename has to be made on both sides.
    void theFrameIsTheOneTheUsersFilesSet_data();
    void theFrameIsTheOneTheUsersFilesSet();
    void theUsersFoldersComeFirstAndOnlyWholePathsCount();
    void theTitleFontsAreTheOnesRcXmlSets_data();
    void theTitleFontsAreTheOnesRcXmlSets();
    void aBiggerTitleFontMakesATallerTitleBar();
};

namespace {

// A font's height as a text renderer would give it: 1.6 times its size in
// points, so that 10 pt (16 px) is below the buttons' 26 px and 18 pt
// (28 px) is above them.
int fakeFontHeight(const LabwcTheme::Font& font)
{
    // At 10 pt this gives 16, at 18 pt 28.8, which rounds to 29, and at 30 pt 48. The expected top
    // margins in the rows below rest on these results.
    return qRound(font.points * 1.6);
}

const char* kOverride = "home/.config/labwc/themerc-override";
const char* kRcXml = "home/.config/labwc/rc.xml";
const char* kSystemRcXml = "etc/xdg/labwc/rc.xml";
const char* kThemes = "usr/share/themes";

// What a fixture puts at a path in place of a file's text.
const char* kFolder = "<a folder>";
// Nothing ever writes to this pipe, so a plain blocking open for reading would wait for a writer
// and hang the test.
const char* kPipe = "<a named pipe>";
const char* kDevice = "<the null device>";

// The name goes in unescaped, so it must hold no character that XML treats as markup, such as < or
// &.
QString rcXmlNamingTheme(const char* name)
{
    return QStringLiteral("<labwc_config><theme><name>%1</name></theme></labwc_config>")
        .arg(QLatin1String(name));
}

// Returns false on failure so that the caller can report which path could not be made. The markers
// count only when they are the whole text; anything else is written out as UTF-8.
bool makeAt(const QString& path, const QString& text)
{
    // The parent folders come first, since neither mkfifo, a link nor QFile creates them.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (text == QLatin1String(kFolder))
        return QDir().mkpath(path);
    if (text == QLatin1String(kPipe))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (text == QLatin1String(kDevice))
        return QFile::link(QStringLiteral("/dev/null"), path);
    QFile file(path);
    // A write that takes fewer bytes than the text has counts as a failure, so a row never runs on
    // a file known to be cut short.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

void TestLabwcTheme::theFrameIsTheOneTheUsersFilesSet_data()
{
    // Each file's path under a scratch folder, then its text.
    QTest::addColumn<QStringList>("files");
    // Margins are left, top, right, bottom. The top is the border, plus the taller of the buttons
    // and the title font, plus the title's padding twice.
    QTest::addColumn<QMargins>("frame");
    // The defaults give 1 + 26 + 0 = 27 at the top: the 10 pt font is 16 px high here, so the
    // buttons decide.
    QTest::newRow("no file: labwc's default theme") << QStringList() << QMargins(1, 27, 1, 1);
    QTest::newRow("a wider border")
        << QStringList{kOverride, "border.width: 3\n"} << QMargins(3, 29, 3, 3);
    QTest::newRow("taller buttons")
        << QStringList{kOverride, "window.button.height: 32\n"} << QMargins(1, 33, 1, 1);
    // The padding counts twice: 1 + 26 + 2 * 6 = 39. The missing space after the colon and the
    // comment line before must not matter.
    QTest::newRow("padding above and below the title")
        << QStringList{kOverride, "# taller\nwindow.titlebar.padding.height:6\n"}
        << QMargins(1, 39, 1, 1);
    QTest::newRow("a commented-out size")
        << QStringList{kOverride, "  # border.width: 9\n"} << QMargins(1, 27, 1, 1);
    // The font is now taller than the 26 px buttons: 1 + 29 = 30.
    QTest::newRow("a bigger title font, for the focused window")
        << QStringList{kRcXml, "<labwc_config><theme><font place=\"ActiveWindow\"><name>sans</name>"
                               "<size>18</size></font></theme></labwc_config>"}
        << QMargins(1, 30, 1, 1);
    // There is one frame for focused and unfocused windows, so the taller of the two title fonts
    // sets it: 1 + 48 = 49.
    QTest::newRow("a bigger title font, for the other windows")
        << QStringList{kRcXml, "<labwc_config><theme><font place=\"InactiveWindow\">"
                               "<size>30</size></font></theme></labwc_config>"}
        << QMargins(1, 49, 1, 1);
    // The second font applies to every place but gives only a name, so the size of 30 must survive
    // it. Resetting the size would bring the top back to 27.
    QTest::newRow("a later font without a place changes only what it names")
        << QStringList{kRcXml, "<labwc_config><theme><font place=\"InactiveWindow\">"
                               "<size>30</size></font><font><name>Serif</name></font>"
                               "</theme></labwc_config>"}
        << QMargins(1, 49, 1, 1);
    // If this font were taken for a title's, the top would be 49.
    QTest::newRow("a menu's font is not the title's")
        << QStringList{kRcXml, "<labwc_config><theme><font place=\"MenuItem\"><size>30</size>"
                               "</font></theme></labwc_config>"}
        << QMargins(1, 27, 1, 1);
    // The root element's name differs, yet its theme is read: 20 pt is 32 px, and 1 + 32 = 33.
    QTest::newRow("a bigger font for every place, in a file carried over from openbox")
        << QStringList{kRcXml, "<openbox_config><theme><font><size>20</size></font></theme>"
                               "</openbox_config>"}
        << QMargins(1, 33, 1, 1);
    // The user's override comes after the theme's own file.
    QTest::newRow("a named theme, and the user's override of it")
        << QStringList{kRcXml,
                       rcXmlNamingTheme("Tall"),
                       "home/.local/share/themes/Tall/labwc/themerc",
                       "window.button.height: 30\nborder.width: 2\n",
                       kOverride,
                       "border.width: 1\nwindow.titlebar.padding.height: 2"}
        << QMargins(1, 35, 1, 1);
    // With no rc.xml in the home folder the system's one names the theme, whose border gives 4 +
    // 26 = 30.
    QTest::newRow("a theme installed for every user, and the system's rc.xml")
        << QStringList{kSystemRcXml, rcXmlNamingTheme("Pi"), "usr/share/themes/Pi/labwc/themerc",
                       "border.width: 4\n"}
        << QMargins(4, 30, 4, 4);
    // Both themes exist, so the border tells which rc.xml was used: 2 for the user's, 4 for the
    // system's.
    QTest::newRow("the user's rc.xml before the system's")
        << QStringList{kRcXml,
                       rcXmlNamingTheme("Mine"),
                       kSystemRcXml,
                       rcXmlNamingTheme("Pi"),
                       "usr/share/themes/Pi/labwc/themerc",
                       "border.width: 4\n",
                       "usr/share/themes/Mine/labwc/themerc",
                       "border.width: 2\n"}
        << QMargins(2, 28, 2, 2);
    QTest::newRow("the user's theme before the one installed for every user")
        << QStringList{kRcXml,
                       rcXmlNamingTheme("Pi"),
                       "home/.themes/Pi/labwc/themerc",
                       "border.width: 2\n",
                       "usr/share/themes/Pi/labwc/themerc",
                       "border.width: 4\n"}
        << QMargins(2, 28, 2, 2);
    // A theme without a labwc folder falls back to its openbox-3 one: 1 + 26 + 2 * 6 = 39.
    QTest::newRow("a theme made for openbox")
        << QStringList{kRcXml, rcXmlNamingTheme("Onyx"), "usr/share/themes/Onyx/openbox-3/themerc",
                       "window.titlebar.padding.height: 6\n"}
        << QMargins(1, 39, 1, 1);
    QTest::newRow("labwc's own file before the one for openbox")
        << QStringList{kRcXml,
                       rcXmlNamingTheme("Both"),
                       "usr/share/themes/Both/openbox-3/themerc",
                       "border.width: 4\n",
                       "usr/share/themes/Both/labwc/themerc",
                       "border.width: 2\n"}
        << QMargins(2, 28, 2, 2);
    // A negative number, a word and a key without a value change nothing, but zero is a size. The
    // last line therefore removes the border and leaves the 26 px of the buttons.
    QTest::newRow("values that are no sizes are left at labwc's")
        << QStringList{kOverride, "border.width: -4\nwindow.button.height: tall\n"
                                  "window.titlebar.padding.height\nborder.width: 0"}
        << QMargins(0, 26, 0, 0);
    QTest::newRow("a negative size, alone, is left at labwc's")
        << QStringList{kOverride, "window.titlebar.padding.height: -3\n"} << QMargins(1, 27, 1, 1);
    // The number does not fit in 32 bits, so it must neither wrap nor be dropped. The result is
    // the 1 px border plus 200; a limit of 200 on the padding alone would give 1 + 26 + 400 = 427.
    QTest::newRow("a size past any theme's is cut down")
        << QStringList{kOverride, "window.titlebar.padding.height: 99999999999\n"}
        << QMargins(1, 201, 1, 1);
    // A theme's name goes into the path as labwc puts it there.
    QTest::newRow("a theme named .")
        << QStringList{kRcXml, rcXmlNamingTheme("."), "usr/share/themes/labwc/themerc",
                       "border.width: 3\n"}
        << QMargins(3, 29, 3, 3);
    // The path climbs from themes to usr/share, so the file in usr/share/labwc is the one read: 5
    // + 26 = 31. Pi's border of 4 would show that another theme had been picked.
    QTest::newRow("a theme named ..") << QStringList{kRcXml,
                                                     rcXmlNamingTheme(".."),
                                                     "usr/share/labwc/themerc",
                                                     "border.width: 5\n",
                                                     "usr/share/themes/Pi/labwc/themerc",
                                                     "border.width: 4\n"}
                                      << QMargins(5, 31, 5, 5);
    QTest::newRow("a theme named /")
        << QStringList{kRcXml, rcXmlNamingTheme("/"), "usr/share/themes/labwc/themerc",
                       "border.width: 3\n"}
        << QMargins(3, 29, 3, 3);
    // Skipping the unknown element must leave the reader at its sibling, or the theme's name would
    // be missed.
    QTest::newRow("an element labwc does not know, before the theme's name")
        << QStringList{kRcXml,
                       "<labwc_config><theme><cornerRadius>8</cornerRadius><name>Pi</name>"
                       "</theme></labwc_config>",
                       "usr/share/themes/Pi/labwc/themerc", "border.width: 4\n"}
        << QMargins(4, 30, 4, 4);
    // A file is read up to its first MiB: a setting that ends there, and one that begins after
    // it.
    const auto paddedTo = [](qsizetype size, const char* last) {
        const QString line = QLatin1String(last);
        // One long comment line fills the space: the # and the line break are the 2 subtracted, so
        // the text is exactly size characters long and ends with the given line. The size must be
        // at least that line's length plus 2.
        return QLatin1Char('#') + QString(size - line.size() - 2, QLatin1Char('x')) +
               QLatin1Char('\n') + line;
    };
    QTest::newRow("a setting that ends at the first MiB")
        << QStringList{kOverride, paddedTo(1 << 20, "border.width: 9\n")} << QMargins(9, 35, 9, 9);
    // The setting is 16 characters long, so with 16 added to the size it starts on the first byte
    // after the MiB and is not seen.
    QTest::newRow("a setting past the first MiB")
        << QStringList{kOverride, paddedTo((1 << 20) + 16, "border.width: 9\n")}
        << QMargins(1, 27, 1, 1);
    // The size is never closed, so it is not taken; a 20 pt font would have given 33.
    QTest::newRow("an rc.xml cut short")
        << QStringList{kRcXml, "<labwc_config><theme><font><size>20"} << QMargins(1, 27, 1, 1);
    // labwc opens these and reads nothing of them: its search ends there,
    // and the system's rc.xml names no theme.
    QTest::newRow("a folder at rc.xml") << QStringList{kRcXml,
                                                       kFolder,
                                                       kSystemRcXml,
                                                       rcXmlNamingTheme("Pi"),
                                                       "usr/share/themes/Pi/labwc/themerc",
                                                       "border.width: 4\n"}
                                        << QMargins(1, 27, 1, 1);
    QTest::newRow("a named pipe at rc.xml") << QStringList{kRcXml,
                                                           kPipe,
                                                           kSystemRcXml,
                                                           rcXmlNamingTheme("Pi"),
                                                           "usr/share/themes/Pi/labwc/themerc",
                                                           "border.width: 4\n"}
                                            << QMargins(1, 27, 1, 1);
    QTest::newRow("a device at rc.xml") << QStringList{kRcXml,
                                                       kDevice,
                                                       kSystemRcXml,
                                                       rcXmlNamingTheme("Pi"),
                                                       "usr/share/themes/Pi/labwc/themerc",
                                                       "border.width: 4\n"}
                                        << QMargins(1, 27, 1, 1);
    // The pipe ends the search for an override too: the system's border of 4 must not be picked
    // up.
    QTest::newRow("a named pipe at themerc-override")
        << QStringList{kOverride, kPipe, "etc/xdg/labwc/themerc-override", "border.width: 4\n"}
        << QMargins(1, 27, 1, 1);
    // Once the user's copy of the theme is found, the installed copy is not tried, even though the
    // pipe yields nothing.
    QTest::newRow("a named pipe as a theme's themerc")
        << QStringList{kRcXml,
                       rcXmlNamingTheme("Pi"),
                       "home/.themes/Pi/labwc/themerc",
                       kPipe,
                       "usr/share/themes/Pi/labwc/themerc",
                       "border.width: 4\n"}
        << QMargins(1, 27, 1, 1);
}

void TestLabwcTheme::theFrameIsTheOneTheUsersFilesSet()
{
    QFETCH(QStringList, files);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // The themes' folder is there, as on any system, so that a path through
    // it resolves.
    QVERIFY(QDir().mkpath(scratch.filePath(QLatin1String(kThemes))));
    // The list alternates path and text, so it is walked two at a time. A failure names the path
    // that could not be made.
    for (qsizetype i = 0; i + 1 < files.size(); i += 2)
        QVERIFY2(makeAt(scratch.filePath(files[i]), files[i + 1]), qPrintable(files[i]));
    const QByteArray root = scratch.path().toLocal8Bit();
    qputenv("HOME", root + "/home");
    // Unset, these two make the lookup fall back to .config and .local/share under HOME, where the
    // fixtures are. This also clears values left by another test in this process.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    // Pointing the system's folders into the scratch folder as well keeps the labwc settings of
    // the machine running the test out of the result.
    qputenv("XDG_CONFIG_DIRS", root + "/etc/xdg");
    qputenv("XDG_DATA_DIRS", root + "/usr/share");
    const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    // Taken just before reading, so that a descriptor left open by the reading shows as a higher
    // count afterwards. The listing's own descriptor is in both counts and cancels out.
    const uint openBefore = openFiles();
    // The made-up font height keeps the expected margins independent of the fonts installed.
    QTEST(labwcFrame(readLabwcTheme(labwcPlaces()), fakeFontHeight), "frame");
    QCOMPARE(openFiles(), openBefore);
}

// None of these folders is created, so labwcPlaces() is expected to list them without looking
// whether they exist.
void TestLabwcTheme::theUsersFoldersComeFirstAndOnlyWholePathsCount()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString root = scratch.path();
    qputenv("HOME", QFile::encodeName(root + QLatin1String("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QLatin1String("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QLatin1String("/data")));
    // Each list starts with a relative entry, which must be dropped while the absolute one after
    // it is kept.
    qputenv("XDG_CONFIG_DIRS",
            QFile::encodeName(QLatin1String("relative:") + root + QLatin1String("/etc/xdg")));
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(QLatin1String("relative:") + root + QLatin1String("/usr/share")));
    const LabwcPlaces places = labwcPlaces();
    QCOMPARE(places.configDirs,
             (QStringList{root + QLatin1String("/config"), root + QLatin1String("/etc/xdg")}));
    // The order is the order of precedence: the data folder, then .themes in the home folder, then
    // the system's folders.
    QCOMPARE(places.themeDirs, (QStringList{root + QLatin1String("/data/themes"),
                                            root + QLatin1String("/home/.themes"),
                                            root + QLatin1String("/usr/share/themes")}));
}

void TestLabwcTheme::theTitleFontsAreTheOnesRcXmlSets_data()
{
    // The <font> elements of rc.xml's <theme>; then the focused window's
    // font and the others', each as "family points [bold] [italic]".
    QTest::addColumn<QByteArray>("fonts");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("inactive");
    QTest::newRow("none: labwc's") << QByteArray() << "sans 10"
                                   << "sans 10";
    QTest::newRow("every attribute, for every place")
        << QByteArray("<font><name>Serif</name><size>12</size><weight>Bold</weight>"
                      "<slant>Italic</slant></font>")
        << "Serif 12 bold italic"
        << "Serif 12 bold italic";
    // An attribute that is not given keeps its default, so the focused window's font is still sans
    // at 10 pt and only its slant changes.
    QTest::newRow("oblique is italic, normal is neither")
        << QByteArray("<font place=\"ActiveWindow\"><slant>oblique</slant></font>"
                      "<font place=\"InactiveWindow\"><weight>normal</weight>"
                      "<slant>normal</slant></font>")
        << "sans 10 italic"
        << "sans 10";
    QTest::newRow("a place in any case")
        << QByteArray("<font place=\"inactivewindow\"><size>14</size></font>") << "sans 10"
        << "sans 14";
    QTest::newRow("other places' fonts")
        << QByteArray("<font place=\"MenuItem\"><size>30</size></font>"
                      "<font place=\"OnScreenDisplay\"><name>Serif</name></font>")
        << "sans 10"
        << "sans 10";
    // A blank name, zero, a negative number and a word all leave the default in place. Unlike a
    // border, a font cannot have size 0.
    QTest::newRow("an empty name, and sizes that are none")
        << QByteArray("<font><name> </name><size>0</size></font>"
                      "<font place=\"ActiveWindow\"><size>-3</size></font>"
                      "<font place=\"InactiveWindow\"><size>big</size></font>")
        << "sans 10"
        << "sans 10";
    // Sizes above 200 are cut to 200, not refused, while 1 is small but valid and stays.
    QTest::newRow("a small size, and one past any theme's")
        << QByteArray("<font place=\"ActiveWindow\"><size>1</size></font>"
                      "<font place=\"InactiveWindow\"><size>999</size></font>")
        << "sans 1"
        << "sans 200";
    // The unknown element has a child of its own, so the whole of it must be skipped before the
    // size after it can be read.
    QTest::newRow("an element labwc does not know, between")
        << QByteArray("<font><colour><red>1</red></colour><size>11</size></font>") << "sans 11"
        << "sans 11";
}

void TestLabwcTheme::theTitleFontsAreTheOnesRcXmlSets()
{
    QFETCH(QByteArray, fonts);
    LabwcTheme theme;
    // The fonts are set between elements that have nothing to do with them, so each row also
    // checks that those are passed over. Only what the XML names changes in the theme, which
    // starts with labwc's defaults.
    readLabwcRcXml("<labwc_config><core><gap>4</gap></core><theme>" + fonts +
                       "<cornerRadius>8</cornerRadius></theme></labwc_config>",
                   theme);
    // Puts a font into the form of the expected columns. Whole sizes print without decimals, as in
    // "sans 10", and bold and italic add a word only when set.
    const auto described = [](const LabwcTheme::Font& font) {
        return QStringLiteral("%1 %2%3%4")
            .arg(font.family)
            .arg(font.points)
            .arg(font.bold ? QStringLiteral(" bold") : QString())
            .arg(font.italic ? QStringLiteral(" italic") : QString());
    };
    QTEST(described(theme.activeWindowFont), "active");
    QTEST(described(theme.inactiveWindowFont), "inactive");
}

void TestLabwcTheme::aBiggerTitleFontMakesATallerTitleBar()
{
    LabwcTheme::Font font;
    // Measured with the default font of 10 pt, as the reference for both the bigger and the tiny
    // size.
    const int normal = labwcFontHeight(font);
    font.points = 18;
    const int big = labwcFontHeight(font);
    // DejaVu Sans, the sans font here, is 24 px at 18 pt, 28 px with its
    // ascent and descent.
    QVERIFY2(big >= 26 && big <= 30, qPrintable(QString::number(big)));
    QVERIFY(normal < big);
    // A size too small for a pixel is one pixel, as Qt takes no smaller.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // At 96 dpi this is about 0.13 px. The pattern set above matches any warning that has text, so
    // a complaint from Qt fails the test even if the height is right.
    font.points = 0.1;
    QVERIFY(labwcFontHeight(font) < normal);
}

// Supplies main(), which creates the application object and runs the slots. The .moc file has to
// be included because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestLabwcTheme)
#include "tst_labwctheme.moc"
