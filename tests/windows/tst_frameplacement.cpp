// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "frameplacement.h"

#include <QTest>

using namespace traven;

// Checks placeFrame, which turns an offset into the top left corner of a window frame. The rows
// show the rule: the offset counts from the monitor's corner, and the result is then held inside
// the available area, so that the whole frame fits.
class TestFramePlacement : public QObject {
    Q_OBJECT

private slots:
    void jumpsLandOnThePrimaryMonitorAndInsideIt_data();
    void jumpsLandOnThePrimaryMonitorAndInsideIt();
};

void TestFramePlacement::jumpsLandOnThePrimaryMonitorAndInsideIt_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("corner");
    // The frame of the main window at 96 dpi with a thin border and a title.
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("one monitor, the far corner of the range")
        << QPoint(533, 399) << screen << screen << QPoint(533, 399);
    QTest::newRow("primary monitor on the right") << QPoint(100, 50) << QRect(1024, 0, 1024, 768)
                                                  << QRect(1024, 0, 1024, 768) << QPoint(1124, 50);
    QTest::newRow("primary monitor below another")
        << QPoint(0, 0) << QRect(0, 768, 800, 600) << QRect(0, 768, 800, 600) << QPoint(0, 768);
    // 640 - 125 = 515 and 480 - 138 = 342: the frame's far edges on the screen's.
    QTest::newRow("640x480, past both far edges")
        << QPoint(533, 399) << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << QPoint(515, 342);
    QTest::newRow("a panel along the bottom")
        << QPoint(10, 399) << QRect(0, 0, 800, 500) << QRect(0, 0, 800, 460) << QPoint(10, 322);
    QTest::newRow("a panel along the top")
        << QPoint(20, 0) << screen << QRect(0, 32, 1024, 736) << QPoint(20, 32);
    // A screen whose work area Qt does not know: the jump as asked.
    QTest::newRow("no work area") << QPoint(300, 200) << QRect(1024, 0, 1024, 768) << QRect()
                                  << QPoint(1324, 200);
}

void TestFramePlacement::jumpsLandOnThePrimaryMonitorAndInsideIt()
{
    QFETCH(QPoint, offset);
    QFETCH(QRect, monitor);
    QFETCH(QRect, available);
    QFETCH(QPoint, corner);
    QCOMPARE(placeFrame(offset, QSize(125, 138), monitor, available), corner);
}

QTEST_MAIN(TestFramePlacement)
#include "tst_frameplacement.moc"
