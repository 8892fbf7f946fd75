// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swayipc.h"

#include <QGuiApplication>
#include <QLocalSocket>

#include <cstring>

namespace traven {
namespace {

constexpr quint32 kRunCommand = 0;
constexpr char kMagic[] = "i3-ipc";

std::unique_ptr<SwayIpc> connectToSway()
{
    const QString path = qEnvironmentVariable("SWAYSOCK");
    if (path.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(path);
    if (!socket->waitForConnected(1000))
        return nullptr;
    return std::make_unique<SwayIpc>(std::move(socket));
}

QByteArray criteria(quint64 x11WindowId)
{
    return QByteArrayLiteral("[id=") + QByteArray::number(x11WindowId) + "] ";
}

} // namespace

QByteArray swayMessage(quint32 type, const QByteArray& payload)
{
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
    static const std::unique_ptr<SwayIpc> sway = connectToSway();
    return sway.get();
}

SwayIpc::SwayIpc(std::unique_ptr<QLocalSocket> socket) : socket_(std::move(socket))
{
    QObject::connect(socket_.get(), &QLocalSocket::readyRead, socket_.get(),
                     [socket = socket_.get()] { socket->readAll(); });
}

SwayIpc::~SwayIpc() = default;

void SwayIpc::run(const QByteArray& command)
{
    socket_->write(swayMessage(kRunCommand, command));
    socket_->flush();
}

} // namespace traven
