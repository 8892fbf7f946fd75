// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

class QWidget;

namespace traven {

class FrameMover;

// A mover through sway's own command, for a window on sway's XWayland; none
// on any other desktop.
std::unique_ptr<FrameMover> swayMoverFor(QWidget& window);

// Raises a window and gives it the focus, through sway where the game runs
// under it.
void bringToFront(QWidget& window);

} // namespace traven
