// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace traven {

// Where the main window's frame goes for a jump to `offset` from the top-left
// corner of the primary monitor: on that monitor, kept inside its available
// area, the part that panels leave. A frame that would cross an edge of that
// area (a panel along the top, the bottom of a small screen) stops at the
// edge; elsewhere it lands at the offset itself. Without an available area,
// the offset alone.
QPoint placeFrame(QPoint offset, QSize frame, const QRect& monitor, const QRect& available);

} // namespace traven
