// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "wayfireconnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <utility>

namespace traven {
namespace {

// Far beyond any list of views: a longer answer is not wayfire's.
constexpr quint32 kLargestAnswer = 1 << 20;

// Absent or non-numeric fields read as 0, so a missing box becomes a 0 by 0 rectangle, which
// isValid() rejects in findWayfireView.
QRect rectOf(const QJsonValue& value)
{
    const QJsonObject box = value.toObject();
    return {box.value(QLatin1String("x")).toInt(), box.value(QLatin1String("y")).toInt(),
            box.value(QLatin1String("width")).toInt(), box.value(QLatin1String("height")).toInt()};
}

QJsonObject boxOf(const QRect& rect)
{
    return {{QStringLiteral("x"), rect.x()},
            {QStringLiteral("y"), rect.y()},
            {QStringLiteral("width"), rect.width()},
            {QStringLiteral("height"), rect.height()}};
}

} // namespace

// The length counts the bytes of the UTF-8 text, not its characters, and leaves out the four bytes
// of the prefix itself: a text of 300 bytes is preceded by 2C 01 00 00.
QByteArray wayfireMessage(const QJsonObject& message)
{
    const QByteArray text = QJsonDocument(message).toJson(QJsonDocument::Compact);
    QByteArray framed(4, Qt::Uninitialized);
    qToLittleEndian(quint32(text.size()), framed.data());
    return framed + text;
}

std::optional<WayfireView> wayfireViewOf(const QJsonObject& view, qint64 pid, const QString& title)
{
    if (view.value(QLatin1String("pid")).toInteger() != pid ||
        view.value(QLatin1String("title")).toString() != title ||
        !view.value(QLatin1String("mapped")).toBool())
        return std::nullopt;
    const WayfireView found{view.value(QLatin1String("id")).toInteger(),
                            rectOf(view.value(QLatin1String("geometry"))),
                            rectOf(view.value(QLatin1String("base-geometry")))};
    if (!found.frame.isValid() || !found.client.isValid())
        return std::nullopt;
    return found;
}

std::optional<WayfireView> findWayfireView(const QByteArray& listReply, qint64 pid,
                                           const QString& title)
{
    for (const QJsonValue& value : QJsonDocument::fromJson(listReply).array()) {
        if (const std::optional<WayfireView> found = wayfireViewOf(value.toObject(), pid, title))
            return found;
    }
    return std::nullopt;
}

WayfireConnection::WayfireConnection()
{
    answerDeadline_.setSingleShot(true);
    answerDeadline_.setInterval(kAnswerMs);
    connect(&answerDeadline_, &QTimer::timeout, this, &WayfireConnection::drop);
    connect(&socket_, &QLocalSocket::connected, this,
            [this] { socket_.write(std::exchange(unsent_, {})); });
    connect(&socket_, &QLocalSocket::readyRead, this, &WayfireConnection::readMessages);
    // A peer that hangs up is an error of the socket's, as is one that
    // refuses a connection that waited.
    connect(&socket_, &QLocalSocket::errorOccurred, this, &WayfireConnection::drop);
}

WayfireConnection::~WayfireConnection()
{
    // The socket goes after the members that drop() reaches: nothing it
    // tells as it closes may come here.
    socket_.disconnect(this);
}

std::unique_ptr<WayfireConnection> WayfireConnection::open(const QString& path)
{
    std::unique_ptr<WayfireConnection> connection(new WayfireConnection);
    // A local socket's listener takes the connection at once, or refuses it.
    connection->socket_.connectToServer(path);
    if (connection->socket_.state() == QLocalSocket::UnconnectedState)
        return nullptr;
    return connection;
}

void WayfireConnection::watchViews()
{
    send(Request::Watch, QStringLiteral("window-rules/events/watch"), QJsonObject());
}

void WayfireConnection::listViews()
{
    send(Request::List, QStringLiteral("window-rules/list-views"), QJsonObject());
}

void WayfireConnection::configureView(qint64 id, const QRect& frame)
{
    send(Request::Configure, QStringLiteral("window-rules/configure-view"),
         {{QStringLiteral("id"), id}, {QStringLiteral("geometry"), boxOf(frame)}});
}

void WayfireConnection::send(Request request, const QString& method, const QJsonObject& data)
{
    if (!open_)
        return;
    // Written as the socket can take it, from the event loop: a local socket
    // takes a request whole at once. One still connecting has it once it is
    // connected.
    const QByteArray message =
        wayfireMessage({{QStringLiteral("method"), method}, {QStringLiteral("data"), data}});
    if (socket_.state() == QLocalSocket::ConnectedState)
        socket_.write(message);
    else
        unsent_ += message;
    unanswered_.push_back(request);
    if (!answerDeadline_.isActive())
        answerDeadline_.start();
}

void WayfireConnection::readMessages()
{
    received_ += socket_.readAll();
    while (open_ && received_.size() >= 4) {
        const quint32 length = qFromLittleEndian<quint32>(received_.constData());
        if (length > kLargestAnswer) {
            drop();
            return;
        }
        if (received_.size() < 4 + qsizetype(length))
            return;
        const QByteArray text = received_.mid(4, length);
        received_.remove(0, 4 + qsizetype(length));
        if (!take(text)) {
            drop();
            return;
        }
    }
}

// One whole message: an event, or the answer to the oldest request; false
// where it is neither.
bool WayfireConnection::take(const QByteArray& text)
{
    const QJsonDocument message = QJsonDocument::fromJson(text);
    if (message.isObject() && message.object().contains(QLatin1String("event"))) {
        const QJsonValue view = message.object().value(QLatin1String("view"));
        if (view.isObject())
            emit viewChanged(view.toObject());
        return true;
    }
    if ((!message.isObject() && !message.isArray()) || unanswered_.empty())
        return false;
    const Request request = unanswered_.front();
    unanswered_.pop_front();
    if (unanswered_.empty())
        answerDeadline_.stop();
    else
        answerDeadline_.start();
    const bool ok = message.object().value(QLatin1String("result")) == QLatin1String("ok");
    switch (request) {
    case Request::Watch:
        emit watchAnswered(ok);
        break;
    case Request::List:
        emit viewsListed(message.array());
        break;
    case Request::Configure:
        emit configured(ok);
        break;
    }
    return true;
}

void WayfireConnection::drop()
{
    if (!open_)
        return;
    // Nothing more is sent or read: what waits for an answer waits for good.
    open_ = false;
    socket_.abort();
    emit closed();
}

} // namespace traven
