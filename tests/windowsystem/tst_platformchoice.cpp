// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "platformchoice.h"

#include <QTest>

using namespace traven;

// Checks preferredPlatform(), which gets the platform the user set, the Wayland display and the
// X11 display, and answers with the Qt platform to ask for. It answers "xcb" when both displays
// are there and the user set nothing; an empty answer asks for nothing.
class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void waylandSessionAsksForX11_data();
    void waylandSessionAsksForX11();
};

void TestPlatformChoice::waylandSessionAsksForX11_data()
{
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray(":0")
                                 << QByteArray();
    QTest::newRow("Wayland with XWayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb");
    // Without an X11 display, xcb would have nothing to connect to.
    QTest::newRow("Wayland without XWayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
    // Both displays are present, as in the row that gives "xcb"; the user's own setting alone
    // changes the answer.
    QTest::newRow("platform chosen by the user")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
}

void TestPlatformChoice::waylandSessionAsksForX11()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, chosen);
    QCOMPARE(preferredPlatform(qtPlatform, wayland, x11), chosen);
}

QTEST_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
