// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace traven {

// Where the main window's frame goes for a jump to `offset` from the top-left
// corner of the primary monitor: on that monitor, and kept inside its
// available area (without panels) where a small screen could not hold the
// frame there. On a screen that holds the whole range, the offset alone.
QPoint placeFrame(QPoint offset, QSize frame, const QRect& monitor, const QRect& available);

} // namespace traven
