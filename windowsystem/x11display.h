// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace traven {

// The name that the X11 window manager gives itself (_NET_WM_NAME of the
// window that _NET_SUPPORTING_WM_CHECK names, as EWMH has it), such as "i3"
// or "Openbox"; empty off X11 or where none says.
QString windowManagerName();

// The frame around a top-level X11 window that the window manager reports
// (_NET_FRAME_EXTENTS), in the display's pixels; empty where it reports none.
QMargins reportedFrame(unsigned long window);

// Asks the window manager, where it offers that (EWMH's
// _NET_REQUEST_FRAME_EXTENTS), for the frame that it will draw around a
// top-level X11 window not yet mapped, and waits for its answer, at most
// waitMs milliseconds; the frame in the display's pixels, or empty where
// the window manager does not offer it or does not answer in time.
QMargins requestedFrame(unsigned long window, int waitMs);

// Calls changed each time the window manager tells of a new frame around a
// top-level X11 window (_NET_FRAME_EXTENTS), once Qt has heard of it too,
// for as long as the object returned lives; null off X11.
std::unique_ptr<QObject> watchReportedFrame(unsigned long window, std::function<void()> changed);

// The frame that the window manager has put around a top-level X11 window,
// in the display's pixels: how far the client stands inside the ancestor
// window that is a child of the root. Empty where there is none.
QMargins reparentingFrame(unsigned long window);

// Asks for a top-level X11 window to move, its place in the display's pixels
// read as the window's gravity says: one ConfigureWindow request of x and y,
// on Qt's own connection, which then hears of the move as of any other.
// False off X11.
bool moveX11Window(unsigned long window, QPoint pixels);

// A point of the window's logical pixels in the display's own pixels, to the
// device pixel: what the window system and sway's layout measure in.
QPoint inDisplayPixels(QPoint point, const QWidget& window);

} // namespace traven
