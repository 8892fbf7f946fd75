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

// Asks for the frame's corner (north-west gravity), to the device pixel: Qt's
// frame margins are whole logical pixels, and a border of one device pixel at
// twice the resolution would put a corner computed from them half a pixel
// off.
class FrameCornerMover final : public FrameMover {
public:
    explicit FrameCornerMover(QWidget& window) : window_(window) {}

    void moveFrameTo(QPoint corner) override
    {
        QWindow* handle = window_.windowHandle();
        if (handle != nullptr)
            handle->setFramePosition(corner);
        else
            window_.setGeometry(QRect(corner, window_.size()));
    }

private:
    QWidget& window_;
};

// i3 ignores the gravity of a request and takes its point as the client's
// place, with its own frame above and left of it: the frame's corner would
// land a title bar's height too high. There the window asks for its client's
// place (static gravity), the frame margins further on.
class ClientPlaceMover final : public FrameMover {
public:
    explicit ClientPlaceMover(QWidget& window) : window_(window) {}

    void moveFrameTo(QPoint corner) override
    {
        QWindow* handle = window_.windowHandle();
        if (handle == nullptr) {
            window_.setGeometry(QRect(corner, window_.size()));
            return;
        }
        // Qt sees no frame here, since i3 reports none.
        const QMargins frame = reparentingFrame(window_.winId());
        const qreal scale = window_.devicePixelRatioF();
        handle->setPosition(corner +
                            QPoint(qRound(frame.left() / scale), qRound(frame.top() / scale)));
    }

private:
    QWidget& window_;
};

} // namespace

std::unique_ptr<FrameMover> frameMoverFor(QWidget& window)
{
    if (std::unique_ptr<FrameMover> sway = swayMoverFor(window))
        return sway;
    if (windowManagerName() == QLatin1String("i3"))
        return std::make_unique<ClientPlaceMover>(window);
    return std::make_unique<FrameCornerMover>(window);
}

} // namespace traven
