// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swaymover.h"

#include "framemover.h"
#include "swayipc.h"

#include <QWidget>

#include <cmath>

namespace traven {
namespace {

class SwayMover final : public FrameMover {
public:
    SwayMover(QWidget& window, SwayIpc& sway) : window_(window), sway_(sway) {}

    void moveFrameTo(QPoint corner) override
    {
        // sway's layout is in the XWayland display's pixels.
        const qreal scale = window_.devicePixelRatioF();
        const QPoint pixels(static_cast<int>(std::lround(corner.x() * scale)),
                            static_cast<int>(std::lround(corner.y() * scale)));
        sway_.run(swayMoveCommand(window_.winId(), pixels));
    }

private:
    QWidget& window_;
    SwayIpc& sway_;
};

} // namespace

std::unique_ptr<FrameMover> swayMoverFor(QWidget& window)
{
    SwayIpc* sway = SwayIpc::connection();
    if (sway == nullptr)
        return nullptr;
    return std::make_unique<SwayMover>(window, *sway);
}

void bringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
    if (SwayIpc* sway = SwayIpc::connection())
        sway->run(swayFocusCommand(window.winId()));
}

} // namespace traven
