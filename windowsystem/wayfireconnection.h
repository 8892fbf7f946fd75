// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

namespace traven {

// One message of wayfire's socket (its ipc plugin): the JSON text's length,
// 32-bit little-endian, then the text.
QByteArray wayfireMessage(const QJsonObject& message);

// What wayfire tells of one of its views: its id, and its geometry with and
// without the frame that wayfire's decoration draws, in the layout's pixels.
struct WayfireView {
    qint64 id = 0;
    QRect frame;
    QRect client;
};

// Of wayfire's list of views (window-rules/list-views), the mapped one of
// that process with that title; none where there is none.
std::optional<WayfireView> findWayfireView(const QByteArray& listReply, qint64 pid,
                                           const QString& title);

// The game's connection to wayfire's socket, which WAYFIRE_SOCKET names
// where wayfire's ipc plugin is on. wayfire 0.10 does not move an X11
// window that asks to move, but moves a view that its socket's ipc-rules
// plugin is asked to configure.
//
// Each call waits for wayfire's answer, a local round trip of well under a
// millisecond, at most kAnswerMs; a peer that does not answer in time, or
// answers what is not wayfire's protocol, is dropped for good.
class WayfireConnection final {
public:
    static constexpr int kAnswerMs = 500;

    // Null where the socket does not take the connection.
    static std::unique_ptr<WayfireConnection> open(const QString& path);

    bool isOpen() const { return socket_.state() == QLocalSocket::ConnectedState; }

    // The view of this process's window of that title, or none.
    std::optional<WayfireView> view(qint64 pid, const QString& title);
    // Puts a view's frame at that place and size; whether wayfire did.
    bool configureView(qint64 id, const QRect& frame);

private:
    std::optional<QByteArray> call(const QString& method, const QJsonObject& data);
    void drop();

    QLocalSocket socket_;
};

} // namespace traven
