// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "twips.h"

#include <QGuiApplication>
#include <QWidget>

#include <cmath>

namespace traven {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

int twipsToPixels(double twips, double dotsPerInch)
{
    return static_cast<int>(std::floor(twips * dotsPerInch / kTwipsPerInch));
}

void scaleByWholeFactors()
{
    // A scale that the desktop's settings or the player give Qt (Plasma's
    // display settings set QT_SCREEN_SCALE_FACTORS, MATE's QT_SCALE_FACTOR)
    // is Qt's to apply as for every other Qt program in the session: with
    // whole factors forced beside it, Qt would count the density twice,
    // once in the factor and once in the logical dots per inch.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") &&
        qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS"))
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

QRect toPixels(const TwipsRect& bounds, const QWidget& widget)
{
    const double dpiX = widget.logicalDpiX();
    const double dpiY = widget.logicalDpiY();
    return {twipsToPixels(bounds.left, dpiX), twipsToPixels(bounds.top, dpiY),
            twipsToPixels(bounds.width, dpiX), twipsToPixels(bounds.height, dpiY)};
}

QSize toPixels(int widthTwips, int heightTwips, const QWidget& widget)
{
    return {twipsToPixels(widthTwips, widget.logicalDpiX()),
            twipsToPixels(heightTwips, widget.logicalDpiY())};
}

} // namespace traven
