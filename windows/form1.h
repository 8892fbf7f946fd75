// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command1button.h"

#include <QWidget>

class QLabel;

namespace traven {

// The main window: the button whose caption is the click count, the elapsed
// seconds, their unit, and the start second kept below the client area.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // In creation order.
    Command1Button* const command1;
    QLabel* const Label3;
    QLabel* const Label2;
    QLabel* const Label1;

protected:
    // The start second stays below the client area whatever size a desktop
    // gives the window (fullscreen, maximized, tiled), out of a player's
    // sight and out of a screen reader's.
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace traven
