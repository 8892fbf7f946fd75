// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "labwctheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace traven;

class TestLabwcTheme : public QObject {
    Q_OBJECT

private slots:
    void theFrameIsTheOneTheUsersFilesSet_data();
    void theFrameIsTheOneTheUsersFilesSet();
    void aBiggerTitleFontMakesATallerTitleBar();
};

namespace {

// A font's height as a text renderer would give it: 1.6 times its size in
// points, so that 10 pt (16 px) is below the buttons' 26 px and 18 pt
// (28 px) is above them.
int fakeFontHeight(const LabwcTheme::Font& font)
{
    return qRound(font.points * 1.6);
}

const char* kOverride = "home/.config/labwc/themerc-override";
const char* kRcXml = "home/.config/labwc/rc.xml";

} // namespace

void TestLabwcTheme::theFrameIsTheOneTheUsersFilesSet_data()
{
    // Each file's path under a scratch folder, then its text.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QMargins>("frame");
    QTest::newRow("no file: labwc's default theme") << QStringList() << QMargins(1, 27, 1, 1);
    QTest::newRow("a wider border")
        << QStringList{kOverride, "border.width: 3\n"} << QMargins(3, 29, 3, 3);
    QTest::newRow("taller buttons")
        << QStringList{kOverride, "window.button.height: 32\n"} << QMargins(1, 33, 1, 1);
    QTest::newRow("padding above and below the title")
        << QStringList{kOverride, "# taller\nwindow.titlebar.padding.height:6\n"}
        << QMargins(1, 39, 1, 1);
    QTest::newRow("a bigger title font, for the focused window")
        << QStringList{kRcXml, "<labwc_config><theme><font place=\"ActiveWindow\"><name>sans</name>"
                               "<size>18</size></font></theme></labwc_config>"}
        << QMargins(1, 30, 1, 1);
    QTest::newRow("a bigger font for every place, in a file carried over from openbox")
        << QStringList{kRcXml, "<openbox_config><theme><font><size>20</size></font></theme>"
                               "</openbox_config>"}
        << QMargins(1, 33, 1, 1);
    // The user's override comes after the theme's own file.
    QTest::newRow("a named theme, and the user's override of it")
        << QStringList{kRcXml,
                       "<labwc_config><theme><name>Tall</name></theme></labwc_config>",
                       "home/.local/share/themes/Tall/labwc/themerc",
                       "window.button.height: 30\nborder.width: 2\n",
                       kOverride,
                       "border.width: 1\nwindow.titlebar.padding.height: 2"}
        << QMargins(1, 35, 1, 1);
    QTest::newRow("a theme installed for every user, and the system's rc.xml")
        << QStringList{"etc/xdg/labwc/rc.xml",
                       "<labwc_config><theme><name>Pi</name></theme></labwc_config>",
                       "usr/share/themes/Pi/labwc/themerc", "border.width: 4\n"}
        << QMargins(4, 30, 4, 4);
    QTest::newRow("values that are no sizes are left at labwc's")
        << QStringList{kOverride, "border.width: -4\nwindow.button.height: tall\n"
                                  "window.titlebar.padding.height\n"}
        << QMargins(1, 27, 1, 1);
    QTest::newRow("a size past any theme's is cut down")
        << QStringList{kOverride, "window.titlebar.padding.height: 99999999999\n"}
        << QMargins(1, 201, 1, 1);
    QTest::newRow("a theme's name that climbs out of the themes' folders")
        << QStringList{kRcXml, "<labwc_config><theme><name>..</name></theme></labwc_config>",
                       "home/.local/share/labwc/themerc", "border.width: 9\n"}
        << QMargins(1, 27, 1, 1);
    QTest::newRow("an rc.xml cut short")
        << QStringList{kRcXml, "<labwc_config><theme><font><size>20"} << QMargins(1, 27, 1, 1);
}

void TestLabwcTheme::theFrameIsTheOneTheUsersFilesSet()
{
    QFETCH(QStringList, files);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    for (qsizetype i = 0; i + 1 < files.size(); i += 2) {
        const QString path = scratch.filePath(files[i]);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(files[i + 1].toUtf8());
    }
    const QByteArray root = scratch.path().toLocal8Bit();
    const LabwcPlaces places = labwcPlaces([&root](const char* name) -> QByteArray {
        if (qstrcmp(name, "HOME") == 0)
            return root + "/home";
        if (qstrcmp(name, "XDG_CONFIG_DIRS") == 0)
            return root + "/etc/xdg";
        if (qstrcmp(name, "XDG_DATA_DIRS") == 0)
            return "relative/is/ignored:" + root + "/usr/share";
        return {};
    });
    QTEST(labwcFrame(readLabwcTheme(places), fakeFontHeight), "frame");
}

void TestLabwcTheme::aBiggerTitleFontMakesATallerTitleBar()
{
    LabwcTheme::Font font;
    const int normal = labwcFontHeight(font);
    font.points = 18;
    const int big = labwcFontHeight(font);
    // DejaVu Sans, the sans font here, is 24 px at 18 pt, 28 px with its
    // ascent and descent.
    QVERIFY2(big >= 26 && big <= 30, qPrintable(QString::number(big)));
    QVERIFY(normal < big);
}

QTEST_MAIN(TestLabwcTheme)
#include "tst_labwctheme.moc"
