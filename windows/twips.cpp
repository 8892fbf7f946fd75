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
