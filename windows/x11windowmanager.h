// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>
#include <QString>

namespace traven {

// The name that the X11 window manager gives itself (_NET_WM_NAME of the
// window that _NET_SUPPORTING_WM_CHECK names, as EWMH has it), such as "i3"
// or "Openbox"; empty off X11 or where none says.
QString windowManagerName();

// The frame that the window manager has put around a top-level X11 window,
// in the display's pixels: how far the client stands inside the ancestor
// window that is a child of the root. Empty where there is none.
QMargins reparentingFrame(unsigned long window);

// Asks for a top-level X11 window to move, its place in the display's pixels
// read as the window's gravity says: one ConfigureWindow request of x and y,
// on Qt's own connection, which then hears of the move as of any other.
// False off X11.
bool moveX11Window(unsigned long window, QPoint pixels);

} // namespace traven
