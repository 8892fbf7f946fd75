// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swaymover.h"

#include "framemover.h"

#include <QGuiApplication>
#include <QLocalSocket>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace traven {
namespace {

constexpr quint32 kRunCommand = 0;
constexpr char kMagic[] = "i3-ipc";

// sway floats the game's window, since its size is fixed, and then keeps a
// floating X11 window where sway put it: a configure request keeps its size
// and loses its place. Its own command moves it.
class SwayMover final : public FrameMover {
public:
    SwayMover(QWidget& window, std::unique_ptr<QLocalSocket> socket)
        : window_(window), socket_(std::move(socket))
    {
        // The replies say only that each command succeeded.
        QObject::connect(socket_.get(), &QLocalSocket::readyRead, socket_.get(),
                         [socket = socket_.get()] { socket->readAll(); });
    }

    void moveFrameTo(QPoint corner) override
    {
        // sway's layout is in the XWayland display's pixels.
        const qreal scale = window_.devicePixelRatioF();
        const QPoint pixels(static_cast<int>(std::lround(corner.x() * scale)),
                            static_cast<int>(std::lround(corner.y() * scale)));
        socket_->write(swayMessage(kRunCommand, swayMoveCommand(window_.winId(), pixels)));
        socket_->flush();
    }

private:
    QWidget& window_;
    std::unique_ptr<QLocalSocket> socket_;
};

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
    return QByteArrayLiteral("[id=") + QByteArray::number(x11WindowId) +
           QByteArrayLiteral("] move absolute position ") + QByteArray::number(corner.x()) + ' ' +
           QByteArray::number(corner.y());
}

std::unique_ptr<FrameMover> swayMoverFor(QWidget& window)
{
    const QString path = qEnvironmentVariable("SWAYSOCK");
    if (path.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(path);
    if (!socket->waitForConnected(1000))
        return nullptr;
    return std::make_unique<SwayMover>(window, std::move(socket));
}

} // namespace traven
