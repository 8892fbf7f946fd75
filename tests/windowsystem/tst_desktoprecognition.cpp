// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "desktoprecognition.h"

#include <QTest>

using namespace traven;

// Table-driven check of recogniseDesktop(): each row gives the Qt platform, the window manager's
// name, the current desktop and a sway socket, then the four traits expected of them. The data
// slot fills the table, and the test slot runs once per row, makes one call and compares trait by
// trait. MoveRequest is declared as a metatype because a test column carries its values in a
// QVariant.
Q_DECLARE_METATYPE(traven::MoveRequest)

class TestDesktopRecognition : public QObject {
    Q_OBJECT

private slots:
    void eachDesktopIsAskedItsOwnWay_data();
    void eachDesktopIsAskedItsOwnWay();
};

void TestDesktopRecognition::eachDesktopIsAskedItsOwnWay_data()
{
    // Values are streamed into a row in the order of these columns, and QFETCH and QTEST find them
    // by these names, so both must change together.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("windowManager");
    QTest::addColumn<QByteArray>("currentDesktop");
    QTest::addColumn<QByteArray>("swaySocket");
    QTest::addColumn<MoveRequest>("request");
    QTest::addColumn<bool>("drawsLabwcFrame");
    QTest::addColumn<bool>("asksSway");
    QTest::addColumn<bool>("isWayfire");
    const QByteArray none;
    const QByteArray sock = "/run/user/1000/sway-ipc.1000.42.sock";
    QTest::newRow("openbox") << "xcb"
                             << "Openbox" << none << none << MoveRequest::FrameCorner << false
                             << false << false;
    QTest::newRow("GNOME on XWayland") << "xcb"
                                       << "GNOME Shell" << QByteArray("GNOME") << none
                                       << MoveRequest::FrameCorner << false << false << false;
    QTest::newRow("i3") << "xcb"
                        << "i3" << QByteArray("i3") << none << MoveRequest::ClientPlace << false
                        << false << false;
    QTest::newRow("Enlightenment") << "xcb"
                                   << "Enlightenment" << QByteArray("Enlightenment") << none
                                   << MoveRequest::ClientPlace << false << false << false;
    // labwc, sway, wayfire and Hyprland all give "wlroots wm" here, so the current desktop has to
    // tell them apart. It may be a list: "labwc:wlroots" still counts as labwc.
    QTest::newRow("labwc") << "xcb"
                           << "wlroots wm" << QByteArray("labwc:wlroots") << none
                           << MoveRequest::ClientPlace << true << false << false;
    QTest::newRow("sway") << "xcb"
                          << "wlroots wm" << QByteArray("sway") << sock << MoveRequest::FrameCorner
                          << false << true << false;
    // A terminal started under sway that runs i3 on a nested X server keeps
    // SWAYSOCK: i3's way, with sway asked until it says it is not its window.
    QTest::newRow("i3 with a stale SWAYSOCK")
        << "xcb"
        << "i3" << QByteArray("i3") << sock << MoveRequest::ClientPlace << false << true << false;
    QTest::newRow("wayfire") << "xcb"
                             << "wlroots wm" << QByteArray("wayfire") << none
                             << MoveRequest::FrameCorner << false << false << true;
    QTest::newRow("another wlroots compositor")
        << "xcb"
        << "wlroots wm" << QByteArray("Hyprland") << none << MoveRequest::FrameCorner << false
        << false << false;
    // The platform outweighs the rest: labwc's name and a sway socket are both present, yet no
    // flag is set and the move is left to Qt.
    QTest::newRow("Qt's own Wayland platform") << "wayland"
                                               << "" << QByteArray("labwc:wlroots") << sock
                                               << MoveRequest::QtOwn << false << false << false;
    QTest::newRow("offscreen") << "offscreen"
                               << "" << none << none << MoveRequest::QtOwn << false << false
                               << false;
}

void TestDesktopRecognition::eachDesktopIsAskedItsOwnWay()
{
    QFETCH(QString, platform);
    QFETCH(QString, windowManager);
    QFETCH(QByteArray, currentDesktop);
    QFETCH(QByteArray, swaySocket);
    const DesktopTraits traits =
        recogniseDesktop(platform, windowManager, currentDesktop, swaySocket);
    // QTEST returns at the first mismatch, so a wrong request hides the flags after it.
    QTEST(traits.request, "request");
    QTEST(traits.drawsLabwcFrame, "drawsLabwcFrame");
    QTEST(traits.asksSway, "asksSway");
    QTEST(traits.isWayfire, "isWayfire");
}

QTEST_MAIN(TestDesktopRecognition)
#include "tst_desktoprecognition.moc"
