// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QPoint>

#include <memory>

class QSocketNotifier;

namespace traven {

// One message of sway's IPC (the i3 protocol): the magic "i3-ipc", the
// payload's length and the message type, both 32-bit in the machine's byte
// order, then the payload.
QByteArray swayMessage(quint32 type, const QByteArray& payload);

// sway's commands for the container of the X11 window with that id: put its
// outer corner at a point of sway's layout; bring it to the front and focus.
QByteArray swayMoveCommand(quint64 x11WindowId, QPoint corner);
QByteArray swayFocusCommand(quint64 x11WindowId);

// The game's connection to sway, for its windows on sway's XWayland. sway
// floats the game's windows, since their size is fixed, and then keeps a
// floating X11 window where sway put it: a configure request keeps its size
// and loses its place, and a request to raise it is not heard. Its own
// commands move and raise it.
class SwayIpc {
public:
    // The one connection, made on first use: where SWAYSOCK names a socket
    // that answers and Qt runs on X11, which is how the game knows it is
    // under sway. Null on any other desktop.
    static SwayIpc* connection();

    // Sends a command; sway's reply says only whether it succeeded.
    void run(const QByteArray& command);

    // Takes a connected socket's descriptor.
    explicit SwayIpc(int socket);
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

private:
    void discardReplies();

    int socket_;
    std::unique_ptr<QSocketNotifier> replies_;
};

} // namespace traven
