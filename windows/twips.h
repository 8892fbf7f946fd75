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
// dots per inch over 96 rounded down (1 at 120, 144 and 168 dpi, 2 at 192
// and 240, 3 at 288), and leave the rest of the density to the logical dots
// per inch that the conversion from twips uses (144 at 144 dpi, 120 at 240).
// Every size and place is then the device pixel ratio times twipsToPixels
// at the logical density: whole device pixels, and a line one pixel wide
// is one device pixel, never a blend of two. Where the session gives Qt a
// scale of its own (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), as desktops'
// display settings do, the scale is left to Qt, and the windows are the
// size that any other Qt program of the same twips gets there; a rounding
// policy in QT_SCALE_FACTOR_ROUNDING_POLICY takes the place of this one.
// Call it before the application object is made.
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
