// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "twips.h"

#include <QGuiApplication>
#include <QTest>

using namespace traven;

// Checks the conversion of twips to pixels and the choice of Qt's rounding policy for screen scale
// factors, each as a table of rows that QTest feeds to the test of the same name. The conversion
// rows are plain arithmetic, while the policy rows change the process's environment and Qt's
// global policy, so that test sets both afresh for each row.
class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void twipsRoundDownToWholePixels_data();
    void twipsRoundDownToWholePixels();
    void wholeFactorsOnlyWhereTheSessionSetsNoScale_data();
    void wholeFactorsOnlyWhereTheSessionSetsNoScale();
};

void TestTwips::twipsRoundDownToWholePixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<double>("dotsPerInch");
    QTest::addColumn<int>("pixels");
    QTest::newRow("client width") << 1845.0 << 96.0 << 123;
    // 5999.9995 * 96 / 1440 is just under 400, so rounding to nearest would give 400 and fail
    // here.
    QTest::newRow("last of the vertical range") << 5999.9995 << 96.0 << 399;
    QTest::newRow("last of the horizontal range") << 7999.9995 << 96.0 << 533;
    QTest::newRow("under one pixel") << 14.99 << 96.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 96.0 << 1;
    QTest::newRow("double resolution") << 7999.9995 << 192.0 << 1066;
    // Just under 800 gives 799, not twice the 399 at 96 dpi: the density is applied before the
    // rounding down.
    QTest::newRow("double resolution, vertical") << 5999.9995 << 192.0 << 799;
}

void TestTwips::twipsRoundDownToWholePixels()
{
    QFETCH(double, twips);
    QFETCH(double, dotsPerInch);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips, dotsPerInch), pixels);
}

// A desktop that scales Qt itself keeps Qt's own rounding of its factor; without any scale the game
// asks for whole factors. Run before any application exists, as the game does.
void TestTwips::wholeFactorsOnlyWhereTheSessionSetsNoScale_data()
{
    // An empty value in either column means that the variable is unset.
    QTest::addColumn<QByteArray>("scaleFactor");
    QTest::addColumn<QByteArray>("screenScaleFactors");
    QTest::addColumn<bool>("whole");
    QTest::newRow("no scale") << QByteArray() << QByteArray() << true;
    QTest::newRow("MATE's QT_SCALE_FACTOR") << QByteArray("2") << QByteArray() << false;
    QTest::newRow("Plasma's QT_SCREEN_SCALE_FACTORS")
        << QByteArray() << QByteArray("screen=1.5;") << false;
    QTest::newRow("both") << QByteArray("2") << QByteArray("screen=1.5;") << false;
}

void TestTwips::wholeFactorsOnlyWhereTheSessionSetsNoScale()
{
    QFETCH(QByteArray, scaleFactor);
    QFETCH(QByteArray, screenScaleFactors);
    QFETCH(bool, whole);
    // Unsetting also clears what an earlier row or the session running the test left behind.
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_SCALE_FACTOR", scaleFactor);
    set("QT_SCREEN_SCALE_FACTORS", screenScaleFactors);
    constexpr auto kQtDefault = Qt::HighDpiScaleFactorRoundingPolicy::PassThrough;
    // The policy outlasts a row: without this reset, the Floor set by the first row would still
    // stand in the later ones, which expect PassThrough.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(kQtDefault);
    scaleByWholeFactors();
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
             whole ? Qt::HighDpiScaleFactorRoundingPolicy::Floor : kQtDefault);
}

// No application object is made, since Qt wants the rounding policy set before one exists.
QTEST_APPLESS_MAIN(TestTwips)
#include "tst_twips.moc"
