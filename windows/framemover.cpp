// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "framemover.h"

#include "swaymover.h"
#include "x11windowmanager.h"

#include <QWidget>
#include <QWindow>

namespace traven {
namespace {

// Asks for the frame's corner (north-west gravity) in the display's pixels,
// so that the corner lands to the device pixel: Qt's frame margins are whole
// logical pixels, and a border of one device pixel at twice the resolution
// would put a corner computed from them half a pixel off. The first jump goes
// through Qt, which tells the window manager the gravity in the size hints;
// every later one is a bare move request, since Qt would write the size hints
// again before each move, and the window manager then reads them again.
class FrameCornerMover final : public FrameMover {
public:
    explicit FrameCornerMover(QWidget& window) : window_(window) {}

    void moveFrameTo(QPoint corner) override
    {
        QWindow* handle = window_.windowHandle();
        if (handle == nullptr) {
            window_.setGeometry(QRect(corner, window_.size()));
            return;
        }
        if (gravitySet_ && moveX11Window(window_.winId(), inDisplayPixels(corner, window_)))
            return;
        handle->setFramePosition(corner);
        gravitySet_ = true;
    }

private:
    QWidget& window_;
    bool gravitySet_ = false;
};

// i3 ignores the gravity of a request and takes its point as the client's
// place, with its own frame above and left of it: the frame's corner would
// land a title bar's height too high. There the window asks for its client's
// place, past the frame that i3 drew, which Qt does not see since i3 reports
// none.
class ClientPlaceMover final : public FrameMover {
public:
    explicit ClientPlaceMover(QWidget& window) : window_(window) {}

    void moveFrameTo(QPoint corner) override
    {
        const QMargins frame = reparentingFrame(window_.winId());
        if (!moveX11Window(window_.winId(),
                           inDisplayPixels(corner, window_) + QPoint(frame.left(), frame.top())))
            window_.setGeometry(QRect(corner, window_.size()));
    }

private:
    QWidget& window_;
};

} // namespace

QPoint inDisplayPixels(QPoint point, const QWidget& window)
{
    const qreal scale = window.devicePixelRatioF();
    return {qRound(point.x() * scale), qRound(point.y() * scale)};
}

std::unique_ptr<FrameMover> frameMoverFor(QWidget& window)
{
    if (std::unique_ptr<FrameMover> sway = swayMoverFor(window))
        return sway;
    if (windowManagerName() == QLatin1String("i3"))
        return std::make_unique<ClientPlaceMover>(window);
    return std::make_unique<FrameCornerMover>(window);
}

} // namespace traven
