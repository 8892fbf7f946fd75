// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "paintinguntilmoved.h"

#include <QLabel>
#include <QTest>

#include <chrono>

using namespace traven;
using namespace std::chrono_literals;

namespace {

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class TestPaintingUntilMoved : public QObject {
    Q_OBJECT

private slots:
    void aHeldWindowPaintsOnceMovedOrAfterTheLongestHold_data();
    void aHeldWindowPaintsOnceMovedOrAfterTheLongestHold();
};

void TestPaintingUntilMoved::aHeldWindowPaintsOnceMovedOrAfterTheLongestHold_data()
{
    QTest::addColumn<bool>("moved");
    QTest::addColumn<std::chrono::milliseconds>("longestHold");
    // A hold far longer than the test: only the move can end it.
    QTest::newRow("the window system reports the move") << true << std::chrono::milliseconds(1h);
    QTest::newRow("no report comes") << false << 20ms;
}

void TestPaintingUntilMoved::aHeldWindowPaintsOnceMovedOrAfterTheLongestHold()
{
    QFETCH(bool, moved);
    QFETCH(std::chrono::milliseconds, longestHold);
    QWidget window;
    auto* count = new QLabel(QStringLiteral("0"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    count->installEventFilter(&counter);
    PaintingUntilMoved painting(window, longestHold);

    // The click changes the count, then asks for the jump; the button
    // repaints itself after.
    count->setText(QStringLiteral("1"));
    painting.holdUntilMoved();
    count->repaint();
    QTest::qWait(5);
    QCOMPARE(counter.paints, 0);

    if (moved)
        window.move(window.pos() + QPoint(40, 30));
    QTRY_VERIFY(counter.paints > 0);
    // Painted once the hold ended, and painting as before: a repaint paints
    // at once.
    const int paintsAfterTheHold = counter.paints;
    count->repaint();
#ifdef Q_OS_WIN
    // Windows sends paints of its own too, when it will.
    QVERIFY(counter.paints > paintsAfterTheHold);
#else
    QCOMPARE(counter.paints, paintsAfterTheHold + 1);
    // And nothing more comes of the hold.
    QTest::qWait(100);
    QCOMPARE(counter.paints, paintsAfterTheHold + 1);
#endif
}

QTEST_MAIN(TestPaintingUntilMoved)
#include "tst_paintinguntilmoved.moc"
