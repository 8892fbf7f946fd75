// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

#include <memory>

class QWidget;

namespace traven {

// Puts a top-level window's frame, the window manager's decoration included,
// with its outer corner at a point of the screen.
class FrameMover {
public:
    virtual ~FrameMover() = default;
    virtual void moveFrameTo(QPoint corner) = 0;
};

// A point of the window's logical pixels in the display's own pixels, to the
// device pixel: what the window system and sway's layout measure in.
QPoint inDisplayPixels(QPoint point, const QWidget& window);

// The way this desktop moves the window:
// - under sway (SWAYSOCK names sway's socket, and it answers), sway's own
//   command, since sway keeps a floating X11 window where it put it whatever
//   the window asks;
// - under i3, which takes any point asked as the client's place, a request
//   for the client's place;
// - on any other desktop, the window system's request for the frame's corner.
std::unique_ptr<FrameMover> frameMoverFor(QWidget& window);

} // namespace traven
