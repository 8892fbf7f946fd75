// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "form1.h"

#include "appicon.h"
#include "controls.h"
#include "frameplacement.h"
#include "twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace traven {
namespace {

const QColor kGreen(0, 255, 0);
const QColor kOrange(255, 192, 128);
const QColor kRed(255, 0, 0);

constexpr TwipsRect kClientArea{4755, 4050, 1845, 1680};
constexpr TwipsRect kLabel2{480, 2040, 855, 255};

Command1Button* addCommand1(QWidget& window)
{
    auto* button = new Command1Button(QStringLiteral("0"), &window);
    button->setObjectName(QStringLiteral("command1"));
    button->setGeometry(toPixels({120, 120, 1575, 375}, window));
    // A style would shade the face with a gradient; a style sheet paints it
    // in exactly the button's colour, with a raised edge that sinks when
    // pressed.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 2px solid;"
                       " border-color: white gray gray white; }"
                       "QPushButton:pressed { border-color: gray white white gray; }")
            .arg(kOrange.name()));
    return button;
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent), command1(addCommand1(*this)),
      Label3(addLabel(*this, "Label3", QStringLiteral("SEC"), {480, 1200, 855, 255}, kOrange)),
      Label2(addLabel(*this, "Label2", QStringLiteral("        0"), kLabel2, kOrange)),
      Label1(addLabel(*this, "Label1", QStringLiteral("ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ"), {240, 600, 1335, 495},
                      kRed))
{
    setObjectName(QStringLiteral("Form1"));
    offerNoMaximize(*this);
    setWindowTitle(QStringLiteral("TRAVEN"));
    setWindowIcon(appIcon());
    setBackground(*this, kGreen);

    Label3->setFont(sansSerifStandIn(9.75));
    Label3->setAlignment(Qt::AlignCenter);
    Label1->setFont(sansSerifStandIn(8.25));
    Label1->setAlignment(Qt::AlignCenter);

    // The first position is the client area's, on the primary monitor, kept
    // inside a screen too small to hold it there; later moves place the frame.
    const QRect client = toPixels(kClientArea, *this);
    const QScreen& monitor = *QGuiApplication::primaryScreen();
    setGeometry(QRect(placeFrame(client.topLeft(), client.size(), monitor.geometry(),
                                 monitor.availableGeometry()),
                      client.size()));
    fixSize(*this, size());
    command1->setFocus();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect designed = toPixels(kLabel2, *this);
    Label2->move(designed.x(), std::max(designed.y(), height()));
}

} // namespace traven
