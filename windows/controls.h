// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// What the two windows' descriptions are built from.
#pragma once

#include "twips.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace traven {

// A bold stand-in for MS Sans Serif that shows Greek capitals.
QFont sansSerifStandIn(qreal points, bool italic = false);

// Paints the widget's background, or its text, in exactly this colour.
void setBackground(QWidget& widget, const QColor& colour);
void setTextColour(QWidget& widget, const QColor& colour);

// A window of fixed size offers no maximize: its window-manager hints keep
// the title, the window menu, minimize and close.
void offerNoMaximize(QWidget& window);

// Fixes a window's size. Its base size is that size too: at a fractional
// scale Qt tells the window manager a resize increment of two device pixels
// counted from a base of -2, and a window manager that honours increments
// (kwin) would cut an odd width such as 185 to 184; from a base of the size
// itself, the size is one the increments reach.
void fixSize(QWidget& window, QSize size);

// A word-wrapped plain-text label at the given bounds of its window.
QLabel* addLabel(QWidget& window, const char* name, const QString& caption, const TwipsRect& bounds,
                 const QColor& background);

} // namespace traven
