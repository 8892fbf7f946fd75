// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swayconnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace traven {
namespace {

constexpr quint32 kRunCommand = 0;
constexpr char kMagic[] = "i3-ipc";
constexpr qsizetype kMagicLength = sizeof kMagic - 1;
constexpr qsizetype kHeaderLength = kMagicLength + 2 * sizeof(quint32);
// sway's reply to a command is a few dozen bytes; a larger payload is no
// reply to ours, and is not kept.
constexpr quint32 kLargestPayload = 1 << 20;
// What one wake-up reads at most, so that a peer that never stops writing
// cannot hold the GUI thread.
constexpr qsizetype kReadPerWakeUp = 1 << 16;
// A peer that has left this many commands unanswered is not answering.
constexpr qsizetype kMostUnanswered = 1024;

QByteArray criteria(quint64 x11WindowId)
{
    return QByteArrayLiteral("[id=") + QByteArray::number(x11WindowId) + "] ";
}

// Whether a command's reply, [{"success": true}, ...], tells of one done.
bool saysDone(const QByteArray& payload)
{
    const QJsonArray results = QJsonDocument::fromJson(payload).array();
    for (const QJsonValue& result : results) {
        if (result.toObject().value(QLatin1String("success")).toBool())
            return true;
    }
    return false;
}

} // namespace

QByteArray swayMessage(quint32 type, const QByteArray& payload)
{
    QByteArray message(kMagic, kMagicLength);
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

std::unique_ptr<SwayConnection> SwayConnection::open(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return nullptr;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return nullptr;
    // A local stream socket connects at once or not at all: EAGAIN is a
    // listener whose backlog is full, one that is not taking connections.
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return nullptr;
    }
    return std::make_unique<SwayConnection>(socket);
}

SwayConnection::SwayConnection(int socket)
    : socket_(socket),
      readable_(std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read, this)),
      writable_(std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write, this))
{
    writable_->setEnabled(false);
    connect(readable_.get(), &QSocketNotifier::activated, this, &SwayConnection::readReplies);
    connect(writable_.get(), &QSocketNotifier::activated, this, &SwayConnection::sendWhatWaits);
}

SwayConnection::~SwayConnection()
{
    readable_.reset();
    writable_.reset();
    if (socket_ >= 0)
        ::close(socket_);
}

void SwayConnection::moveWindow(quint64 x11WindowId, QPoint corner)
{
    queue(Command::Move, swayMoveCommand(x11WindowId, corner));
}

void SwayConnection::focusWindow(quint64 x11WindowId)
{
    queue(Command::Focus, swayFocusCommand(x11WindowId));
}

void SwayConnection::queue(Command command, const QByteArray& text)
{
    if (!isOpen())
        return;
    (command == Command::Move ? waitingMove_ : waitingFocus_) = swayMessage(kRunCommand, text);
    sendWhatWaits();
}

void SwayConnection::sendWhatWaits()
{
    while (isOpen()) {
        if (sending_.isEmpty()) {
            const Command command = waitingMove_ ? Command::Move : Command::Focus;
            std::optional<QByteArray>& next = waitingMove_ ? waitingMove_ : waitingFocus_;
            if (!next)
                break;
            if (unanswered_.size() == kMostUnanswered) {
                close();
                return;
            }
            sending_ = *std::exchange(next, std::nullopt);
            unanswered_.append(command);
        }
        // MSG_NOSIGNAL: a peer that has gone is an error here, not SIGPIPE.
        const ssize_t sent =
            ::send(socket_, sending_.constData(), static_cast<std::size_t>(sending_.size()),
                   MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0) {
            sending_.remove(0, sent);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            writable_->setEnabled(true); // back when the socket has room
            return;
        } else if (errno != EINTR) {
            close();
            return;
        }
    }
    if (isOpen())
        writable_->setEnabled(false);
}

void SwayConnection::readReplies()
{
    char buffer[4096];
    qsizetype read = 0;
    while (isOpen() && read < kReadPerWakeUp) {
        const ssize_t got = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            read += got;
            received_.append(buffer, got);
            if (!takeMessages())
                close();
        } else if (got == 0) {
            close(); // sway has gone
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        } else if (errno != EINTR) {
            close();
        }
    }
}

// Takes the whole messages at the front of what was received; false where
// it is not sway's protocol.
bool SwayConnection::takeMessages()
{
    while (received_.size() >= kHeaderLength) {
        if (!received_.startsWith(QByteArrayView(kMagic, kMagicLength)))
            return false;
        // The payload's length, then its type, in the machine's byte order.
        const char* const header = received_.constData() + kMagicLength;
        const auto length = qFromUnaligned<quint32>(header);
        const auto type = qFromUnaligned<quint32>(header + sizeof(quint32));
        if (length > kLargestPayload)
            return false;
        if (received_.size() < kHeaderLength + qsizetype(length))
            return true;
        const QByteArray payload = received_.mid(kHeaderLength, length);
        received_.remove(0, kHeaderLength + length);
        if (type == kRunCommand) {
            if (unanswered_.isEmpty())
                return false; // an answer to nothing asked
            if (unanswered_.takeFirst() == Command::Move)
                emit moveAnswered(saysDone(payload));
        }
    }
    return true;
}

void SwayConnection::close()
{
    if (!isOpen())
        return;
    // Their signals may be what runs this: they go once it has returned.
    readable_->setEnabled(false);
    writable_->setEnabled(false);
    readable_.release()->deleteLater();
    writable_.release()->deleteLater();
    ::close(socket_);
    socket_ = -1;
    sending_.clear();
    waitingMove_.reset();
    waitingFocus_.reset();
    received_.clear();
    unanswered_.clear();
    emit closed();
}

} // namespace traven
