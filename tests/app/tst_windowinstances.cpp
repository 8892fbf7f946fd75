// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "windowinstances.h"
#include "windowsystem.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace traven;

namespace {

// A game that started long enough ago that the next click ends it.
void startGameLongAgo(WindowInstances& windows, const QString& count)
{
    Form1& form1 = windows.form1();
    const int now = static_cast<int>(std::floor(windows.platform().timeOfDay()));
    // 40 seconds is well past the limit of 30. Soon after midnight the start turns negative, which
    // still works: at second 10 it is -30, and 10 - (-30) is again 40.
    form1.Label2->setText(QString::number(now - 40));
    // The count must not be 0, or the click would take itself for the first of a game and
    // overwrite the start second.
    form1.command1->setText(count);
}

// The moves of the windows and the paints of the widgets it watches, in the
// order they come.
struct EventLog : QObject {
    QList<QEvent::Type> events;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Paint)
            events.append(event->type());
        return false;
    }
    qsizetype count(QEvent::Type type) const { return events.count(type); }
};

} // namespace

class TestWindowInstances : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clicksAndSpaceCountAndMoveTheWindow();
    void aClickMakesOneJump();
    void aClickPaintsOnceTheWindowStandsAtItsNewPlace();
    void endOfGameShowsTheCountInTheResultWindow();
    void secondEndOverwritesTheOpenResultWindow();
    void closedResultWindowIsMadeAnew();
    void programEndsOnlyWhenTheLastWindowCloses();
    void closingTheMainWindowBeforeAnyEndEndsTheProgram();
    void failureGoesToTheReportAndStopsTheClick();

private:
    std::unique_ptr<WindowInstances> windows;
    QStringList reports;
};

void TestWindowInstances::init()
{
    // One test object serves all the tests, so reports from an earlier one would still be here.
    reports.clear();
    windows = std::make_unique<WindowInstances>(
        [this](const QString& message) { reports.append(message); });
    windows->showForm1();
    // A failed check in init keeps Qt Test from running the test on a window that is not ready.
    QVERIFY(QTest::qWaitForWindowActive(&windows->form1()));
}

void TestWindowInstances::cleanup()
{
    windows.reset();
}

void TestWindowInstances::clicksAndSpaceCountAndMoveTheWindow()
{
    Form1& form1 = windows->form1();
    // The frame as the screen shows it, which the jumps place: Qt's own on
    // Linux's offscreen platform, the desktop window manager's on Windows.
    const std::unique_ptr<WindowSystem> shown = windowSystemOfThisDesktop();
    QSet<QPoint> places;
    int secondBeforeLastClick = 0;
    for (int click = 1; click <= 40; ++click) {
        secondBeforeLastClick = static_cast<int>(std::floor(windows->platform().timeOfDay()));
        if (click % 2 == 0)
            QTest::mouseClick(form1.command1, Qt::LeftButton);
        else
            QTest::keyClick(form1.command1, Qt::Key_Space);
        QCOMPARE(form1.command1->text(), QString::number(click));
        // The window system moves the frame; the widget hears of it from the
        // event loop.
        QCoreApplication::processEvents();
        const QMargins frame = shown->frameMargins(form1);
        const QPoint place = form1.geometry().topLeft() - QPoint(frame.left(), frame.top());
        QVERIFY2(place.x() >= 0 && place.x() <= 533 && place.y() >= 0 && place.y() <= 399,
                 qPrintable(QString("%1,%2").arg(place.x()).arg(place.y())));
        places.insert(place);
    }
    QVERIFY(places.size() > 30);
    // The start second and the elapsed seconds add up to the second of the
    // last click.
    const int secondAfterLastClick = static_cast<int>(std::floor(windows->platform().timeOfDay()));
    const int lastClickSecond = form1.Label2->text().toInt() + form1.Label1->text().toInt();
    QVERIFY(lastClickSecond >= secondBeforeLastClick && lastClickSecond <= secondAfterLastClick);
    QVERIFY(reports.isEmpty());
    QVERIFY(!windows->form2());
}

// The left and the top edge land together: the window is never seen with
// only one of them changed.
void TestWindowInstances::aClickMakesOneJump()
{
    EventLog log;
    Form1& form1 = windows->form1();
    form1.installEventFilter(&log);
    for (int click = 0; click < 5; ++click) {
        const qsizetype before = log.count(QEvent::Move);
        const QPoint from = form1.pos();
        QTest::mouseClick(form1.command1, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(log.count(QEvent::Move) - before, from == form1.pos() ? 0 : 1);
    }
}

// The released button and the new count are not painted at the old place:
// the window moves first.
void TestWindowInstances::aClickPaintsOnceTheWindowStandsAtItsNewPlace()
{
    EventLog log;
    Form1& form1 = windows->form1();
    form1.installEventFilter(&log);
    form1.command1->installEventFilter(&log);
    for (int click = 0; click < 3; ++click) {
        QTest::mousePress(form1.command1, Qt::LeftButton);
        log.events.clear();
        QTest::mouseRelease(form1.command1, Qt::LeftButton);
        QCOMPARE(log.count(QEvent::Paint), 0);
        QTRY_VERIFY(log.count(QEvent::Paint) > 0);
        QCOMPARE(log.events.first(), QEvent::Move);
    }
}

void TestWindowInstances::endOfGameShowsTheCountInTheResultWindow()
{
    Form1& form1 = windows->form1();
    startGameLongAgo(*windows, "57");
    QTest::mouseClick(form1.command1, Qt::LeftButton);
    Form2* form2 = windows->form2();
    QVERIFY(form2);
    QVERIFY(form2->isVisible());
    QVERIFY(!form2->isModal());
    QVERIFY(!form2->parentWidget());
    // The click that ends the game is counted too: 57 becomes 58 before it is copied to the result
    // window.
    QCOMPARE(form2->Label2->text(), "58");
    QCOMPARE(form1.command1->text(), "0");
    // The value is about 40, but seconds may pass between staging the game and the click, so only
    // the limit is checked.
    QVERIFY(form1.Label1->text().toInt() >= 30);
}

void TestWindowInstances::secondEndOverwritesTheOpenResultWindow()
{
    Form1& form1 = windows->form1();
    startGameLongAgo(*windows, "10");
    QTest::mouseClick(form1.command1, Qt::LeftButton);
    Form2* first = windows->form2();
    // The first end set the count back to 0, so a second game has to be staged before the next
    // click can end it.
    startGameLongAgo(*windows, "20");
    QTest::mouseClick(form1.command1, Qt::LeftButton);
    // The same pointer shows that the open window was used again and not replaced.
    QCOMPARE(windows->form2(), first);
    QCOMPARE(first->Label2->text(), "21");
}

void TestWindowInstances::closedResultWindowIsMadeAnew()
{
    Form1& form1 = windows->form1();
    startGameLongAgo(*windows, "10");
    QTest::mouseClick(form1.command1, Qt::LeftButton);
    // A QPointer turns null when its object is deleted, which a plain pointer would not show.
    QPointer<Form2> first = windows->form2();
    // The name marks this label, because a new window might be given the old one's address and a
    // comparison of pointers would then prove nothing.
    first->Label2->setObjectName("from the first game");
    QVERIFY(first->close());
    // QTRY_VERIFY keeps events running while it waits, so a deletion left to the event loop can
    // take place.
    QTRY_VERIFY(first.isNull());
    QVERIFY(!windows->form2());

    startGameLongAgo(*windows, "30");
    QTest::mouseClick(form1.command1, Qt::LeftButton);
    Form2* second = windows->form2();
    QVERIFY(second);
    QCOMPARE(second->Label2->objectName(), "Label2");
    QCOMPARE(second->Label2->text(), "31");
    QVERIFY(second->isVisible());
}

void TestWindowInstances::programEndsOnlyWhenTheLastWindowCloses()
{
    Form1& form1 = windows->form1();
    startGameLongAgo(*windows, "10");
    QTest::mouseClick(form1.command1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(windows->form2()));

    // The application quits on its last window only inside its event loop.
    bool runningWithResultWindowOnly = false;
    // A delay of 0 makes the close happen as soon as exec below is running.
    QTimer::singleShot(0, &form1, [&form1] { form1.close(); });
    // If closing the main window ended the program, exec would return before these 100
    // milliseconds are over and the flag would stay false.
    QTimer::singleShot(100, windows->form2(), [this, &runningWithResultWindowOnly] {
        runningWithResultWindowOnly = true;
        windows->form2()->close();
    });
    // Should nothing end the loop, this does after five seconds, and the code 99 fails the
    // comparison with 0.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(runningWithResultWindowOnly);
}

void TestWindowInstances::closingTheMainWindowBeforeAnyEndEndsTheProgram()
{
    QTimer::singleShot(0, &windows->form1(), [this] { windows->form1().close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    // The main window is the only one here, so closing it has to end the loop with 0 before the
    // time limit gives 99.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!windows->form2());
}

void TestWindowInstances::failureGoesToTheReportAndStopsTheClick()
{
    Form1& form1 = windows->form1();
    const QPoint before = form1.pos();
    form1.command1->setText("abc");
    EventLog log;
    form1.command1->installEventFilter(&log);
    QTest::mousePress(form1.command1, Qt::LeftButton);
    log.events.clear();
    QTest::mouseRelease(form1.command1, Qt::LeftButton);
    // A click that asked for no jump has nothing to wait for.
    QVERIFY(log.count(QEvent::Paint) > 0);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains("\"abc\""), qPrintable(reports.first()));
    QCOMPARE(form1.pos(), before);
    QCOMPARE(form1.Label1->text(), "ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ");
}

QTEST_MAIN(TestWindowInstances)
#include "tst_windowinstances.moc"
