// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "frameplacement.h"

#include <algorithm>

namespace traven {
namespace {

// Keeps [position, position + length) within [first, first + room); where it
// cannot fit, its start stays in.
int keptWithin(int position, int length, int first, int room)
{
    return std::max(first, std::min(position, first + room - length));
}

} // namespace

QPoint placeFrame(QPoint offset, QSize frame, const QRect& monitor, const QRect& available)
{
    const QPoint wanted = monitor.topLeft() + offset;
    if (available.isEmpty())
        return wanted;
    return {keptWithin(wanted.x(), frame.width(), available.left(), available.width()),
            keptWithin(wanted.y(), frame.height(), available.top(), available.height())};
}

} // namespace traven
