// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swaymover.h"

#include "framemover.h"
#include "swayipc.h"

#include <QWidget>

namespace traven {
namespace {

// Moves and raises windows by commands on the one shared sway connection, which outlives each
// mover; the corner is turned into display pixels first, and the window's id is asked for anew at
// each move.
class SwayMover final : public FrameMover {
public:
    SwayMover(QWidget& window, SwayIpc& sway) : window_(window), sway_(sway) {}

    void moveFrameTo(QPoint corner) override
    {
        sway_.run(swayMoveCommand(window_.winId(), inDisplayPixels(corner, window_)));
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
    // Off sway the connection is null, and Qt's two requests above do the work alone.
    if (SwayIpc* sway = SwayIpc::connection())
        sway->run(swayFocusCommand(window.winId()));
}

} // namespace traven
