// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <deque>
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

// The view that wayfire describes so, where it is mapped, of that process
// and with that title; none otherwise.
std::optional<WayfireView> wayfireViewOf(const QJsonObject& view, qint64 pid, const QString& title);

// Of wayfire's list of views (window-rules/list-views), the mapped one of
// that process with that title; none where there is none.
std::optional<WayfireView> findWayfireView(const QByteArray& listReply, qint64 pid,
                                           const QString& title);

// The game's connection to wayfire's socket, which WAYFIRE_SOCKET names
// where wayfire's ipc plugin is on. wayfire 0.10 does not move an X11
// window that asks to move, but moves a view that its socket's ipc-rules
// plugin is asked to configure.
//
// Nothing waits: each request is written and its answer comes as a signal,
// in the order asked, as wayfire answers; the events that wayfire sends
// once watched come between them. A peer that leaves a request unanswered
// for kAnswerMs, or sends what is not wayfire's protocol, is dropped for
// good, and closed() tells of it.
class WayfireConnection final : public QObject {
    Q_OBJECT

public:
    static constexpr int kAnswerMs = 500;

    // Null where the socket does not take the connection.
    static std::unique_ptr<WayfireConnection> open(const QString& path);
    ~WayfireConnection() override;

    bool isOpen() const { return open_; }

    // Asks for wayfire's events on its views; watchAnswered tells whether
    // wayfire will send them.
    void watchViews();
    // Asks for wayfire's list of views, which viewsListed brings.
    void listViews();
    // Asks for a view's frame at that place and size; configured tells
    // whether wayfire put it there.
    void configureView(qint64 id, const QRect& frame);

signals:
    void watchAnswered(bool watching);
    void viewsListed(const QJsonArray& views);
    void configured(bool done);
    // A view that wayfire told of in an event: mapped, moved, retitled.
    void viewChanged(const QJsonObject& view);
    void closed();

private:
    enum class Request { Watch, List, Configure };

    WayfireConnection();
    void send(Request request, const QString& method, const QJsonObject& data);
    void readMessages();
    bool take(const QByteArray& text);
    void drop();

    QLocalSocket socket_;
    bool open_ = true;
    QByteArray unsent_;
    QByteArray received_;
    std::deque<Request> unanswered_;
    QTimer answerDeadline_;
};

} // namespace traven
