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

// Has Qt scale the windows by a whole factor only, the screen's density in
// dots per inch over 96 rounded down (1 at 120, 144 and 168 dpi, 2 at 192,
// 3 at 288), and leave the rest of the density to the logical dots per inch
// that the conversion from twips uses. The windows' sizes and places are
// then whole device pixels as twipsToPixels gives them at the screen's full
// density, and a line one pixel wide is one device pixel, never a blend of
// two. Call it before the application object is made.
void scaleByWholeFactors();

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
