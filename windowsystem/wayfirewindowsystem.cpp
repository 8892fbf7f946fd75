// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "wayfirewindowsystem.h"

#include "wayfireconnection.h"
#include "windowsystemlog.h"
#include "x11display.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <utility>

namespace traven {

// Keeps a copy of wayfire's views and answers from it, so that neither a frame nor a jump waits on
// the socket. The signals connected here fill views_, from a whole list or one event at a time,
// and each filling gives a waiting jump another try. moveFrameTo looks the window up there and
// sends one request, or leaves the jump waiting. With a null socket nothing is connected: views_
// stays empty, frames are empty and moves do nothing.
WayfireWindowSystem::WayfireWindowSystem(std::unique_ptr<WayfireConnection> socket)
    : socket_(std::move(socket))
{
    if (!socket_)
        return;
    WayfireConnection* connection = socket_.get();
    QObject::connect(
        connection, &WayfireConnection::watchAnswered, connection, [this](bool watching) {
            watching_ = watching;
            qCDebug(windowSystemLog) << (watching ? "wayfire tells of its views' changes"
                                                  : "wayfire tells nothing of its views' changes: "
                                                    "they are listed again after each move");
        });
    QObject::connect(connection, &WayfireConnection::viewsListed, connection,
                     [this](const QJsonArray& views) {
                         // A list replaces all that was known, which is how views that are gone
                         // leave views_; events only add or overwrite.
                         views_.clear();
                         for (const QJsonValue& view : views)
                             keep(view.toObject());
                         moveWaitingWindow();
                     });
    QObject::connect(connection, &WayfireConnection::viewChanged, connection,
                     [this](const QJsonObject& view) {
                         keep(view);
                         moveWaitingWindow();
                     });
    QObject::connect(connection, &WayfireConnection::configured, connection, [this](bool done) {
        if (!done)
            qCDebug(windowSystemLog) << "wayfire did not configure the view";
        // Without events this list is the only news of where the view now stands, so it is asked
        // after a refusal too. Answers come in the order asked, so the watch's answer has set
        // watching_ by now.
        if (!watching_)
            socket_->listViews();
    });
    QObject::connect(connection, &WayfireConnection::closed, connection, [] {
        qCDebug(windowSystemLog) << "wayfire's socket closed, or broke its protocol: "
                                    "the window stays where it stands";
    });
    // Watching is asked before the list, so that a view that changes between the two is still told
    // of by an event.
    socket_->watchViews();
    socket_->listViews();
}

WayfireWindowSystem::~WayfireWindowSystem() = default;

void WayfireWindowSystem::keep(const QJsonObject& view)
{
    views_.insert(view.value(QLatin1String("id")).toInteger(), view);
}

std::optional<WayfireView> WayfireWindowSystem::viewOf(const QWidget& window) const
{
    const qint64 pid = QCoreApplication::applicationPid();
    for (const QJsonObject& view : views_) {
        // A view matches by process, exact title and being mapped. After a title changes, the
        // window has no view here until wayfire tells of the new title.
        if (const std::optional<WayfireView> found = wayfireViewOf(view, pid, window.windowTitle()))
            return found;
    }
    return std::nullopt;
}

QMargins WayfireWindowSystem::frameMargins(const QWidget& window) const
{
    const std::optional<WayfireView> view = viewOf(window);
    if (!view)
        return {};
    const QRect& frame = view->frame;
    const QRect& client = view->client;
    return toldFrame(
        inLogicalPixels({client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom()},
                        window),
        "wayfire's view: its geometry less its base-geometry, in logical pixels");
}

void WayfireWindowSystem::moveFrameTo(QWidget& window, QPoint corner)
{
    if (!socket_ || !socket_->isOpen())
        return;
    if (const std::optional<WayfireView> view = viewOf(window)) {
        configure(*view, window, corner);
        return;
    }
    qCDebug(windowSystemLog) << "wayfire has told of no view of this process titled"
                             << window.windowTitle() << "yet: the jump waits for it";
    // Overwrites any jump that waited before, so only the latest is made.
    waitingWindow_ = &window;
    waitingCorner_ = corner;
}

void WayfireWindowSystem::moveWaitingWindow()
{
    if (!waitingWindow_)
        return;
    if (const std::optional<WayfireView> view = viewOf(*waitingWindow_)) {
        // Cleared before the request goes out; otherwise each later event or list would make the
        // same jump again.
        QWidget& window = *std::exchange(waitingWindow_, nullptr);
        configure(*view, window, waitingCorner_);
    }
}

void WayfireWindowSystem::configure(const WayfireView& view, QWidget& window, QPoint corner)
{
    // The frame's size stays as wayfire last told it: the window's is fixed.
    const QRect frame(inDisplayPixels(corner, window), view.frame.size());
    // views_ is not touched here: the new place enters it when wayfire tells of it.
    socket_->configureView(view.id, frame);
}

} // namespace traven
