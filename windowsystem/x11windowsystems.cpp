// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "x11windowsystems.h"

#include "x11display.h"

#include <QWidget>
#include <QWindow>

namespace traven {
namespace {

// How long the window manager may take to tell the frame of a window not
// yet shown: it answers at once, but a busy machine may keep it from that.
constexpr int kFrameAnswerMs = 500;

} // namespace

QMargins FrameCornerWindowSystem::frameBeforeShowing(const QWidget& window) const
{
    // winId() creates the native window if the widget has none yet, so there is one to ask about
    // before it shows.
    return inLogicalPixels(requestedFrame(window.winId(), kFrameAnswerMs), window);
}

std::unique_ptr<QObject> FrameCornerWindowSystem::watchFrame(const QWidget& window,
                                                             std::function<void()> changed) const
{
    return watchReportedFrame(window.winId(), std::move(changed));
}

void FrameCornerWindowSystem::moveFrameTo(QWidget& window, QPoint corner)
{
    // Only the last window told is remembered, and only its address is compared. Another window
    // goes through Qt on its first move.
    if (gravityToldFor_ == &window) {
        moveX11Window(window.winId(), inDisplayPixels(corner, window));
        return;
    }
    // windowHandle() is null until the widget has a native window, so one must exist before the
    // first move.
    window.windowHandle()->setFramePosition(corner);
    gravityToldFor_ = &window;
}

QMargins ClientPlaceWindowSystem::frameInDisplayPixels(const QWidget& window) const
{
    // A null frame, all sides zero, passes on to the next source; untoldFrame_ is the last resort
    // and is taken even when null.
    if (const QMargins reported = reportedFrame(window.winId()); !reported.isNull())
        return toldFrame(reported, "the window manager's _NET_FRAME_EXTENTS, in display pixels");
    if (const QMargins drawn = reparentingFrame(window.winId()); !drawn.isNull())
        return toldFrame(drawn, "the window manager's frame window, in display pixels");
    return toldFrame(untoldFrame_, "what the desktop draws without telling X, in display pixels");
}

QMargins ClientPlaceWindowSystem::frameMargins(const QWidget& window) const
{
    return inLogicalPixels(frameInDisplayPixels(window), window);
}

QMargins ClientPlaceWindowSystem::frameBeforeShowing(const QWidget& window) const
{
    const QMargins requested = requestedFrame(window.winId(), kFrameAnswerMs);
    // Both frames are in display pixels, so one conversion serves either.
    return inLogicalPixels(requested.isNull() ? untoldFrame_ : requested, window);
}

std::unique_ptr<QObject> ClientPlaceWindowSystem::watchFrame(const QWidget& window,
                                                             std::function<void()> changed) const
{
    return watchReportedFrame(window.winId(), std::move(changed));
}

void ClientPlaceWindowSystem::moveFrameTo(QWidget& window, QPoint corner)
{
    // Looked up anew for each move, so a frame that has changed since the last one is counted.
    const QMargins frame = frameInDisplayPixels(window);
    // The frame is added after scaling, being in display pixels already: corner (100, 50) at scale
    // 2 with a frame of left 3 and top 40 asks for (203, 140).
    moveX11Window(window.winId(),
                  inDisplayPixels(corner, window) + QPoint(frame.left(), frame.top()));
}

} // namespace traven
