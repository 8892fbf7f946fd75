// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swayipc.h"

#include <QTest>

#include <cstring>

using namespace traven;

// Checks the bytes and command texts meant for sway's IPC socket, and that no connection is
// offered on a platform other than X11. The message and command tests compare plain return values
// and need no running sway.
class TestSwayIpc : public QObject {
    Q_OBJECT

private slots:
    void messageIsHeaderThenPayload();
    void commandsNameTheWindowById();
    void noConnectionOffSway();
};

void TestSwayIpc::messageIsHeaderThenPayload()
{
    const QByteArray payload = "[id=7] focus";
    const QByteArray message = swayMessage(0, payload);
    QCOMPARE(message.left(6), QByteArray("i3-ipc"));
    quint32 header[2] = {};
    // The two numbers start at byte 6, which is not aligned for a quint32, so they are copied out.
    // They are expected in the machine's own byte order.
    std::memcpy(header, message.constData() + 6, sizeof header);
    QCOMPARE(header[0], quint32(payload.size()));
    QCOMPARE(header[1], quint32(0)); // RUN_COMMAND
    // The payload follows the 6 bytes of magic and two 4-byte numbers, at 6 + 8 = 14.
    QCOMPARE(message.mid(14), payload);
}

void TestSwayIpc::commandsNameTheWindowById()
{
    QCOMPARE(swayMoveCommand(4194310, QPoint(0, 533)),
             QByteArray("[id=4194310] move absolute position 0 533"));
    QCOMPARE(swayFocusCommand(4194310), QByteArray("[id=4194310] focus"));
}

// Qt's offscreen platform is no X11: the game never talks to sway there,
// whatever SWAYSOCK says.
void TestSwayIpc::noConnectionOffSway()
{
    qputenv("SWAYSOCK", "/nonexistent/sway-ipc.sock");
    QCOMPARE(SwayIpc::connection(), nullptr);
}

QTEST_MAIN(TestSwayIpc)
#include "tst_swayipc.moc"
