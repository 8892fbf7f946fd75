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

// A word-wrapped plain-text label at the given bounds of its window.
QLabel* addLabel(QWidget& window, const char* name, const QString& caption, const TwipsRect& bounds,
                 const QColor& background);

} // namespace traven
