// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swaywindowsystem.h"

#include "swayconnection.h"
#include "x11display.h"

#include <QWidget>

namespace traven {

SwayWindowSystem::SwayWindowSystem(std::unique_ptr<WindowSystem> x11,
                                   std::unique_ptr<SwayConnection> sway)
    : x11_(std::move(x11)), sway_(std::move(sway))
{
}

SwayWindowSystem::~SwayWindowSystem() = default;

bool SwayWindowSystem::swayMovesTheWindows() const
{
    return sway_->isOpen() && sway_->hasCarriedOutACommand();
}

QMargins SwayWindowSystem::frameMargins(const QWidget& window) const
{
    return x11_->frameMargins(window);
}

void SwayWindowSystem::moveFrameTo(QWidget& window, QPoint corner)
{
    if (!swayMovesTheWindows())
        x11_->moveFrameTo(window, corner);
    sway_->moveWindow(window.winId(), inDisplayPixels(corner, window));
}

void SwayWindowSystem::bringToFront(QWidget& window)
{
    x11_->bringToFront(window);
    sway_->focusWindow(window.winId());
}

} // namespace traven
