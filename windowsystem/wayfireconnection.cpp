// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "wayfireconnection.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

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

std::optional<WayfireView> findWayfireView(const QByteArray& listReply, qint64 pid,
                                           const QString& title)
{
    // A reply that is an object, or no JSON at all, gives an empty array here and so ends as no
    // view found.
    const QJsonArray views = QJsonDocument::fromJson(listReply).array();
    for (const QJsonValue& value : views) {
        const QJsonObject view = value.toObject();
        if (view.value(QLatin1String("pid")).toInteger() != pid ||
            view.value(QLatin1String("title")).toString() != title ||
            !view.value(QLatin1String("mapped")).toBool())
            continue;
        const WayfireView found{view.value(QLatin1String("id")).toInteger(),
                                rectOf(view.value(QLatin1String("geometry"))),
                                rectOf(view.value(QLatin1String("base-geometry")))};
        // A matching view without two usable rectangles is passed over and the search goes on; the
        // first complete match wins.
        if (found.frame.isValid() && found.client.isValid())
            return found;
    }
    return std::nullopt;
}

std::unique_ptr<WayfireConnection> WayfireConnection::open(const QString& path)
{
    auto connection = std::make_unique<WayfireConnection>();
    connection->socket_.connectToServer(path);
    if (!connection->socket_.waitForConnected(kAnswerMs))
        return nullptr;
    return connection;
}

std::optional<WayfireView> WayfireConnection::view(qint64 pid, const QString& title)
{
    const std::optional<QByteArray> reply =
        call(QStringLiteral("window-rules/list-views"), QJsonObject());
    return reply ? findWayfireView(*reply, pid, title) : std::nullopt;
}

bool WayfireConnection::configureView(qint64 id, const QRect& frame)
{
    const std::optional<QByteArray> reply =
        call(QStringLiteral("window-rules/configure-view"),
             {{QStringLiteral("id"), id}, {QStringLiteral("geometry"), boxOf(frame)}});
    // A reply without "result" compares unequal, so anything but an explicit "ok" counts as not
    // done.
    return reply && QJsonDocument::fromJson(*reply).object().value(QLatin1String("result")) ==
                        QLatin1String("ok");
}

// Sends one request and blocks until its answer is read. Answers carry nothing here that ties them
// to a request, only their order does, so every failure after the write drops the connection: a
// late answer would otherwise be taken for the next call's.
std::optional<QByteArray> WayfireConnection::call(const QString& method, const QJsonObject& data)
{
    if (!isOpen())
        return std::nullopt;
    socket_.write(
        wayfireMessage({{QStringLiteral("method"), method}, {QStringLiteral("data"), data}}));
    // One deadline covers the write, the header and the body together: if the first two take 200
    // ms, the body has 300 ms left.
    const QDeadlineTimer deadline(kAnswerMs);
    const auto waitFor = [this, &deadline](qint64 bytes) {
        // waitForReadyRead returns as soon as some bytes arrive, perhaps fewer than needed, hence
        // the loop.
        while (socket_.bytesAvailable() < bytes) {
            if (deadline.hasExpired() || !socket_.waitForReadyRead(int(deadline.remainingTime())))
                return false;
        }
        return true;
    };
    // A local socket takes a request whole at once; one that does not is
    // given the time of an answer.
    while (socket_.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket_.waitForBytesWritten(int(deadline.remainingTime()))) {
            drop();
            return std::nullopt;
        }
    }
    if (!waitFor(4)) {
        drop();
        return std::nullopt;
    }
    const QByteArray header = socket_.read(4);
    const quint32 length = qFromLittleEndian<quint32>(header.constData());
    // The length is tested before the wait, so a nonsensical header fails at once and does not use
    // up the deadline. A length of exactly 1048576 still passes.
    if (length > kLargestAnswer || !waitFor(length)) {
        drop();
        return std::nullopt;
    }
    const QByteArray answer = socket_.read(length);
    // Both kinds are accepted because the list of views is an array while the reply to a configure
    // request is an object. An empty body parses as neither and drops the connection.
    if (!QJsonDocument::fromJson(answer).isObject() && !QJsonDocument::fromJson(answer).isArray()) {
        drop();
        return std::nullopt;
    }
    return answer;
}

void WayfireConnection::drop()
{
    // abort() closes at once and discards what is buffered; isOpen() is false from then on, so
    // later calls return without waiting.
    socket_.abort();
}

} // namespace traven
