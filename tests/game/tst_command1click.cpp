// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "command1_click.h"
#include "failure.h"
#include "fakeplatform.h"

#include <QTest>

#include <limits>

using namespace traven;

// Runs Command1_Click against a FakePlatform and checks the captions it leaves, the position it
// sets and the log of operations in their order. The captions carry the game from one click to the
// next: command1 holds the click count, where 0 makes the next click start a game, and Label2
// holds the second at which the game started. A test can therefore put a game in progress by
// writing these two captions before the click. Clock and random values are queued beforehand as
// well, and the last one queued answers all later readings.
class TestCommand1Click : public QObject {
    Q_OBJECT

private slots:
    void firstClickRunsEveryStepInOrder();
    void clickDuringAGameLeavesTheStartSecondAlone();
    void gameEndsAtThirtyElapsedSeconds_data();
    void gameEndsAtThirtyElapsedSeconds();
    void endingClickCountsAndTheNextClickStartsANewGame();
    void everyClickReseedsAndMovesWithinTheRange();
    void failureStopsTheClickWhereItHappens_data();
    void failureStopsTheClickWhereItHappens();
};

void TestCommand1Click::firstClickRunsEveryStepInOrder()
{
    FakePlatform platform;
    // Three different readings show which one goes where: 100.25 gives the start second 100, 100.5
    // the seed, and 100.75 the elapsed time, 100 - 100 = 0.
    platform.clock = {100.25F, 100.5F, 100.75F};
    platform.randoms = {0.5F, 0.25F};

    Command1_Click(platform);

    // The whole log is compared, so an added, dropped or swapped operation fails the test. The
    // positions come from the queued random values: 0.5 * 8000 = 4000 for left, then 0.25 * 6000 =
    // 1500 for top.
    const QStringList expected{
        "read command1",    "timeOfDay",   "write Label2 100", "timeOfDay",      "reseed 100.5",
        "nextRandom",       "left 4000",   "nextRandom",       "top 1500",       "read command1",
        "write command1 1", "read Label2", "timeOfDay",        "write Label1 0", "read Label1",
    };
    QCOMPARE(platform.log, expected);
    QCOMPARE(platform.form2Shows, 0);
}

void TestCommand1Click::clickDuringAGameLeavesTheStartSecondAlone()
{
    FakePlatform platform;
    // A string made first: mingw-w64's GCC 12 warns, wrongly, of an overflow
    // (-Wstringop-overflow) where a literal replaces a caption in place.
    platform.captions[Caption::Form1_command1] = std::string("5");
    platform.captions[Caption::Form1_Label2] = std::string("100");
    // With the count at 5 there is no reading for a start second: 112.0 goes to the seed and 112.9
    // to the elapsed time, cut to the whole second, 112 - 100 = 12.
    platform.clock = {112.0F, 112.9F};

    Command1_Click(platform);

    QVERIFY(!platform.log.contains("write Label2 112"));
    QCOMPARE(platform.log.count("timeOfDay"), 2);
    QCOMPARE(platform.captions[Caption::Form1_Label2], "100");
    QCOMPARE(platform.captions[Caption::Form1_command1], "6");
    QCOMPARE(platform.captions[Caption::Form1_Label1], "12");
}

// Elapsed seconds count whole-second boundaries of the local clock, and a
// game that crosses midnight goes on counting from the start second.
void TestCommand1Click::gameEndsAtThirtyElapsedSeconds_data()
{
    QTest::addColumn<QString>("startSecond");
    QTest::addColumn<float>("now");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<bool>("ends");

    // The limit is tested from both sides: 1029.99 counts as second 1029, so 29 have passed and
    // play goes on, while 1030.0 gives 30 and ends the game.
    QTest::newRow("29 seconds") << "1000" << 1029.99F << "29" << false;
    QTest::newRow("30 seconds") << "1000" << 1030.0F << "30" << true;
    QTest::newRow("left idle for a minute") << "1000" << 1060.4F << "60" << true;
    // Past midnight the plain difference is negative and a day is added: 5 - 86390 + 86400 = 15.
    QTest::newRow("just after midnight") << "86390" << 5.5F << "15" << false;
    QTest::newRow("30 seconds across midnight") << "86380" << 10.0F << "30" << true;
    QTest::newRow("started in the last second of the day") << "86399" << 29.0F << "30" << true;
}

void TestCommand1Click::gameEndsAtThirtyElapsedSeconds()
{
    QFETCH(QString, startSecond);
    QFETCH(float, now);
    QFETCH(QString, elapsed);
    QFETCH(bool, ends);

    FakePlatform platform;
    platform.captions[Caption::Form1_command1] = std::string("41");
    platform.captions[Caption::Form1_Label2] = startSecond.toStdString();
    platform.clock = {now};

    Command1_Click(platform);

    QCOMPARE(QString::fromStdString(platform.captions[Caption::Form1_Label1]), elapsed);
    QCOMPARE(platform.form2Shows, ends ? 1 : 0);
    QCOMPARE(platform.captions[Caption::Form1_command1], ends ? "0" : "42");
    QCOMPARE(platform.captions[Caption::Form2_Label2], ends ? "42" : "");
    // The final count is read back from command1 and copied to Form2 before command1 is set to 0;
    // in the other order the result would be lost.
    if (ends) {
        const QStringList endOfGame{"show Form2", "read command1", "write Form2.Label2 42",
                                    "write command1 0"};
        QCOMPARE(platform.log.mid(platform.log.size() - endOfGame.size()), endOfGame);
    }
}

void TestCommand1Click::endingClickCountsAndTheNextClickStartsANewGame()
{
    FakePlatform platform;
    // One platform serves all the clicks of this test, so each starts from the captions the last
    // one left. Only the clock is set anew between them.
    platform.clock = {500.0F};
    Command1_Click(platform); // starts at second 500
    platform.clock = {515.0F};
    Command1_Click(platform);
    platform.clock = {530.2F};
    Command1_Click(platform); // ends
    QCOMPARE(platform.captions[Caption::Form2_Label2], "3");
    QCOMPARE(platform.captions[Caption::Form1_command1], "0");
    QCOMPARE(platform.captions[Caption::Form1_Label1], "30");
    // Ending a game resets the count but leaves the start second at 500; the next click, finding
    // the count at 0, replaces it with 531.
    QCOMPARE(platform.captions[Caption::Form1_Label2], "500");

    platform.clock = {531.6F};
    Command1_Click(platform);
    QCOMPARE(platform.captions[Caption::Form1_Label2], "531");
    QCOMPARE(platform.captions[Caption::Form1_command1], "1");
    QCOMPARE(platform.captions[Caption::Form1_Label1], "0");

    // Ending again while the result window is open overwrites its count.
    platform.clock = {600.0F};
    // 600 - 531 = 69 seconds, past the limit, and this is the second click of the new game, hence
    // the 2.
    Command1_Click(platform);
    QCOMPARE(platform.form2Shows, 2);
    QCOMPARE(platform.captions[Caption::Form2_Label2], "2");
}

void TestCommand1Click::everyClickReseedsAndMovesWithinTheRange()
{
    FakePlatform platform;
    // The largest float below 1, the worst case for the upper bounds: its products with 8000 and
    // 6000 must not round up to the bounds themselves.
    const float almostOne = 1.0F - std::numeric_limits<float>::epsilon() / 2;
    for (const float random : {0.0F, 0.3F, almostOne}) {
        platform.randoms = {random};
        platform.clock = {2000.0F + random};
        Command1_Click(platform);
        QCOMPARE(platform.left, random * 8000.0F);
        QCOMPARE(platform.top, random * 6000.0F);
        // QCOMPARE allows floats a small relative error, so it would accept 8000 here; the strict
        // bounds need checks of their own.
        QVERIFY(platform.left >= 0.0F && platform.left < 8000.0F);
        QVERIFY(platform.top >= 0.0F && platform.top < 6000.0F);
    }
    QCOMPARE(platform.log.filter("reseed").size(), 3);
}

void TestCommand1Click::failureStopsTheClickWhereItHappens_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("startSecond");
    QTest::addColumn<float>("random");
    QTest::addColumn<float>("clock");
    QTest::addColumn<QString>("lastOperation");

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each row spoils one input and names the last operation logged before the failure.
    // FakePlatform logs a write on entry, so a last entry that is a read or a draw shows that the
    // following write was never called.
    QTest::newRow("count is not a number") << "abc"
                                           << "100" << 0.5F << 110.0F << "read command1";
    QTest::newRow("start second is not a number") << "3"
                                                  << "x" << 0.5F << 110.0F << "read Label2";
    QTest::newRow("random value overflows the left edge") << "3"
                                                          << "100" << inf << 110.0F << "nextRandom";
    // The count is 0 so that the first clock reading is the one to be written as the start second.
    // In a running game it would go to the seed instead.
    QTest::newRow("clock is not a number") << "0"
                                           << "100" << 0.5F << nan << "timeOfDay";
}

void TestCommand1Click::failureStopsTheClickWhereItHappens()
{
    QFETCH(QString, count);
    QFETCH(QString, startSecond);
    QFETCH(float, random);
    QFETCH(float, clock);
    QFETCH(QString, lastOperation);

    FakePlatform platform;
    platform.captions[Caption::Form1_command1] = count.toStdString();
    platform.captions[Caption::Form1_Label2] = startSecond.toStdString();
    platform.randoms = {random};
    platform.clock = {clock};

    QVERIFY_THROWS_EXCEPTION(RunTimeFailure, Command1_Click(platform));
    QCOMPARE(platform.log.last(), lastOperation);
    // The elapsed time is written to Label1 after all these points of failure, so the prompt must
    // still stand there.
    QCOMPARE(platform.captions[Caption::Form1_Label1], "ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ");
    QCOMPARE(platform.form2Shows, 0);
}

// No application object is created: the fake platform needs neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestCommand1Click)
#include "tst_command1click.moc"
