// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "twips.h"

#include <QTest>

using namespace traven;

// Checks that twipsToPixels converts at 1440 twips to the inch and cuts off any part of a pixel,
// at normal and at double resolution.
class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void twipsRoundDownToWholePixels_data();
    void twipsRoundDownToWholePixels();
};

void TestTwips::twipsRoundDownToWholePixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<double>("dotsPerInch");
    QTest::addColumn<int>("pixels");
    QTest::newRow("client width") << 1845.0 << 96.0 << 123;
    // 5999.9995 / 15 is just under 400, and rounding to nearest would give 400.
    QTest::newRow("last of the vertical range") << 5999.9995 << 96.0 << 399;
    QTest::newRow("last of the horizontal range") << 7999.9995 << 96.0 << 533;
    QTest::newRow("under one pixel") << 14.99 << 96.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 96.0 << 1;
    QTest::newRow("double resolution") << 7999.9995 << 192.0 << 1066;
    // At 192 dpi a pixel is 7.5 twips, giving just under 800. Doubling the 96 dpi result, 399,
    // would give 798, so the cut must come after scaling.
    QTest::newRow("double resolution, vertical") << 5999.9995 << 192.0 << 799;
}

void TestTwips::twipsRoundDownToWholePixels()
{
    QFETCH(double, twips);
    QFETCH(double, dotsPerInch);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips, dotsPerInch), pixels);
}

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
