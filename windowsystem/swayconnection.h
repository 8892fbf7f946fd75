// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>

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
//
// Nothing here waits on the GUI thread. A command that the socket cannot
// take now waits for it, and only the newest move waits: a later one
// replaces it. When sway closes the connection, fails or says something that
// is not its protocol, the connection closes for good and says so once.
class SwayConnection final : public QObject {
    Q_OBJECT

public:
    // Connects to the socket at that path without waiting: a socket that
    // does not take the connection at once is not sway, or not one to use.
    // Null where none can be had.
    static std::unique_ptr<SwayConnection> open(const QByteArray& path);

    // Takes a connected stream socket's descriptor.
    explicit SwayConnection(int socket);
    ~SwayConnection() override;

    bool isOpen() const { return socket_ >= 0; }

    void moveWindow(quint64 x11WindowId, QPoint corner);
    void focusWindow(quint64 x11WindowId);

signals:
    // sway's reply to a move: whether it moved the window. sway refuses a
    // window that it does not manage ("No matching node").
    void moveAnswered(bool moved);
    void closed();

private:
    enum class Command { Move, Focus };
    void queue(Command command, const QByteArray& text);
    void sendWhatWaits();
    void readReplies();
    bool takeMessages();
    void close();

    int socket_;
    std::unique_ptr<QSocketNotifier> readable_;
    std::unique_ptr<QSocketNotifier> writable_;
    // The message on its way, from its first unsent byte: it goes out whole
    // before another starts, or sway would read a broken one.
    QByteArray sending_;
    std::optional<QByteArray> waitingMove_;
    std::optional<QByteArray> waitingFocus_;
    QByteArray received_;
    // What the commands sent and not yet answered were, oldest first: sway
    // answers them in order.
    QList<Command> unanswered_;
};

} // namespace traven
