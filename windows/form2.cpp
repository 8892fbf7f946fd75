// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "form2.h"

#include "controls.h"
#include "twips.h"

#include <QLabel>

namespace traven {
namespace {

const QColor kLavender(192, 192, 255);
const QColor kBlueLilac(128, 128, 255);
const QColor kDarkNavy(0, 0, 64);

QLabel* addResultLabel(QWidget& window, const char* name, const QString& caption,
                       const TwipsRect& bounds, qreal points, bool italic)
{
    QLabel* label = addLabel(window, name, caption, bounds, kBlueLilac);
    label->setFont(sansSerifStandIn(points, italic));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order written here,
// so Label3 becomes the window's first child and Label1 its last.
Form2::Form2(QWidget* parent)
    : QWidget(parent), Label3(addResultLabel(*this, "Label3", QStringLiteral("ΚΛΙΚ"),
                                             {1440, 2160, 1335, 375}, 12, true)),
      Label2(addResultLabel(*this, "Label2", QString(), {1440, 1440, 1335, 495}, 18, false)),
      Label1(addResultLabel(*this, "Label1", QStringLiteral("ΣΕ 30 ΔΕΥΤΕΡΟΛΕΠΤΑ ΕΚΑΝΕΣ"),
                            {360, 360, 3615, 735}, 12, true))
{
    setObjectName(QStringLiteral("Form2"));
    offerNoMaximize(*this);
    setWindowTitle(QStringLiteral("Form2"));
    // A palette set on the window passes to its children, but a colour that a child has set for
    // itself wins: the labels, made earlier, stay kBlueLilac.
    setBackground(*this, kLavender);
    // Only the two captions turn navy; Label2 keeps the text colour it inherits.
    setTextColour(*Label3, kDarkNavy);
    setTextColour(*Label1, kDarkNavy);
    // No position: the window system places it where it places new windows.
    fixSize(*this, toPixels(4305, 2700, *this));
}

} // namespace traven
