// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QWidget;

namespace traven {

// A size or position in twips (1/1440 inch) becomes whole pixels at the given
// dots per inch; a fractional pixel rounds down.
int twipsToPixels(double twips, double dotsPerInch);

// Bounds as the window descriptions give them, in twips.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// Converts with the logical resolution of the screen the widget is on.
QRect toPixels(const TwipsRect& bounds, const QWidget& widget);
QSize toPixels(int widthTwips, int heightTwips, const QWidget& widget);

} // namespace traven
