// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swayipc.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace traven {
namespace {

// Talks to sway over the Unix socket that SWAYSOCK names. Callers build a command text that starts
// with the window's id as its criteria; run() frames it as one IPC message and writes it out
// whole. Replies are dropped unparsed, by the notifier from the event loop or by run() itself when
// the socket is full, so the caller does not learn that sway refused a command.
constexpr quint32 kRunCommand = 0;
constexpr char kMagic[] = "i3-ipc";

std::unique_ptr<SwayIpc> connectToSway()
{
    const QByteArray path = qgetenv("SWAYSOCK");
    if (path.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Leaves a byte for the terminating zero, which the zeroed address supplies: a path as long as
    // sun_path is already refused.
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return nullptr;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return nullptr;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return nullptr;
    }
    return std::make_unique<SwayIpc>(socket);
}

QByteArray criteria(quint64 x11WindowId)
{
    return QByteArrayLiteral("[id=") + QByteArray::number(x11WindowId) + "] ";
}

} // namespace

QByteArray swayMessage(quint32 type, const QByteArray& payload)
{
    // strlen leaves the magic's closing zero out: "[id=42] focus" has 13 bytes and makes a message
    // of 6 + 8 + 13 = 27.
    QByteArray message(kMagic, static_cast<qsizetype>(std::strlen(kMagic)));
    const quint32 header[2] = {static_cast<quint32>(payload.size()), type};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    return message + payload;
}

QByteArray swayMoveCommand(quint64 x11WindowId, QPoint corner)
{
    return criteria(x11WindowId) + "move absolute position " + QByteArray::number(corner.x()) +
           ' ' + QByteArray::number(corner.y());
}

QByteArray swayFocusCommand(quint64 x11WindowId)
{
    return criteria(x11WindowId) + "focus";
}

SwayIpc* SwayIpc::connection()
{
    // Tried once per run of the program: a null from a failed attempt is kept too, and later calls
    // do not try again.
    static const std::unique_ptr<SwayIpc> sway = connectToSway();
    return sway.get();
}

SwayIpc::SwayIpc(int socket)
    : socket_(socket), replies_(std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read))
{
    // Replies are read as they come, so that sway never waits to write one.
    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
    QObject::connect(replies_.get(), &QSocketNotifier::activated, replies_.get(),
                     [this] { discardReplies(); });
}

SwayIpc::~SwayIpc()
{
    // The notifier watches the descriptor, so it goes before the descriptor is closed.
    replies_.reset();
    ::close(socket_);
}

void SwayIpc::discardReplies()
{
    char buffer[4096];
    // Ends when nothing is left to read, since the constructor made the socket non-blocking; a
    // blocking read would hang here.
    while (::read(socket_, buffer, sizeof buffer) > 0) {
    }
}

void SwayIpc::run(const QByteArray& command)
{
    const QByteArray message = swayMessage(kRunCommand, command);
    qsizetype sent = 0;
    while (sent < message.size()) {
        // A write may take only part of the message; the next one resumes at sent.
        const ssize_t written = ::write(socket_, message.constData() + sent,
                                        static_cast<std::size_t>(message.size() - sent));
        if (written > 0) {
            sent += written;
        } else if (written < 0 && errno == EAGAIN) {
            discardReplies(); // sway waits for its replies to be read
        } else if (written < 0 && errno != EINTR) {
            return; // sway has gone; the window stays where it is
        }
    }
}

} // namespace traven
