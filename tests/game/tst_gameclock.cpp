// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "gameclock.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTime>

#include <cmath>

using namespace traven;

// Checks that GameClock takes the wall clock's time of day once, at its start, and from then on
// adds the real time passed, wrapping at 86400 seconds. Two tests hand it functions that return
// local variables, so wall and real time can be moved independently and without waiting. The last
// test leaves GameClock aside and compares the machine's own clock functions with Qt's.
class TestGameClock : public QObject {
    Q_OBJECT

private slots:
    void followsRealTimeFromTheWallClockAtStart_data();
    void followsRealTimeFromTheWallClockAtStart();
    void readsTheWallClockOnlyAtStart();
    void theMachinesClocksReadAsQtReadsThem();
};

void TestGameClock::followsRealTimeFromTheWallClockAtStart_data()
{
    QTest::addColumn<double>("wallAtStart");
    QTest::addColumn<double>("wallLater");
    QTest::addColumn<double>("realPassed");
    QTest::addColumn<float>("timeOfDay");
    QTest::newRow("at start") << 45296.25 << 45296.25 << 0.0 << 45296.25F;
    QTest::newRow("ten seconds on") << 45296.25 << 45306.25 << 10.0 << 45306.25F;
    // After 12 real seconds the wall shows 3612.5, but the game must read 7212.5. These two rows,
    // an hour apart from the wall, tell following real time from rereading the wall.
    QTest::newRow("wall set back an hour")
        << 7200.5 << 3600.5 + 12.0 << 12.0 << static_cast<float>(7200.5 + 12.0);
    QTest::newRow("wall set forward an hour")
        << 7200.5 << 10800.5 + 12.0 << 12.0 << static_cast<float>(7200.5 + 12.0);
    QTest::newRow("across midnight") << 86390.0 << 5.0 << 15.0 << 5.0F;
    // More than a full day of real time wraps as well: 100 + 86410 - 86400 = 110.
    QTest::newRow("a day and more on") << 100.0 << 110.0 << 86410.0 << 110.0F;
    // Single precision would round it up to 86400, which is not a second of
    // the day.
    QTest::newRow("last hundredth of the day")
        << 86399.995 << 86399.995 << 0.0 << std::nextafter(86400.0F, 0.0F);
    QTest::newRow("last second of the day") << 86399.0 << 86399.0 << 0.5 << 86399.5F;
}

void TestGameClock::followsRealTimeFromTheWallClockAtStart()
{
    QFETCH(double, wallAtStart);
    QFETCH(double, wallLater);
    QFETCH(double, realPassed);
    QFETCH(float, timeOfDay);
    double wall = wallAtStart;
    // An arbitrary start other than 0: only the difference from it may show in the result.
    double real = 5000.0;
    // The lambdas capture by reference, so the clock sees later changes to both variables. It must
    // be built before they change, as its construction fixes the start.
    const GameClock clock({[&wall] { return wall; }, [&real] { return real; }});
    wall = wallLater;
    real += realPassed;
    QCOMPARE(clock.timeOfDay(), timeOfDay);
}

void TestGameClock::readsTheWallClockOnlyAtStart()
{
    int wallReadings = 0;
    double real = 0.0;
    const GameClock clock({[&wallReadings] {
                               ++wallReadings;
                               return 600.0;
                           },
                           [&real] { return real; }});
    for (int reading = 0; reading < 3; ++reading) {
        real += 1.0;
        QCOMPARE(clock.timeOfDay(), static_cast<float>(600.0 + real));
    }
    QCOMPARE(wallReadings, 1);
}

// The clocks the game reads against Qt's own readings of the same clocks: the local time of day,
// within a second across midnight, and real time passing as the monotonic clock does.
void TestGameClock::theMachinesClocksReadAsQtReadsThem()
{
    const double qtSecond = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    const double apart = std::fabs(localSecondOfDay() - qtSecond);
    // Two readings on either side of midnight lie almost a day apart, so the shorter way round
    // counts: 86399.9 against 0.1 gives 0.2.
    QVERIFY2(std::min(apart, 86400.0 - apart) < 1.0, qPrintable(QString::number(apart)));

    QElapsedTimer elapsed;
    elapsed.start();
    const double bootAtStart = bootTimeSeconds();
    QThread::msleep(200);
    // Only differences are compared, since the two clocks need not count from the same origin. The
    // sleep may overrun without harm, as both measure it.
    const double bootPassed = bootTimeSeconds() - bootAtStart;
    const double monotonicPassed = elapsed.nsecsElapsed() * 1e-9;
    QVERIFY2(
        std::fabs(bootPassed - monotonicPassed) < 0.05,
        qPrintable(
            QStringLiteral("%1 s by the game, %2 s by Qt").arg(bootPassed).arg(monotonicPassed)));
}

QTEST_APPLESS_MAIN(TestGameClock)
#include "tst_gameclock.moc"
