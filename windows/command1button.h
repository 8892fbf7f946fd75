// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

namespace traven {

// The main window's push button. A Qt button repaints itself and flushes the
// picture to the screen before it emits clicked(); the game wants the window
// to jump the moment the button is released, so it hears of each activation
// (a mouse click, Space, or a screen reader's press) from nextCheckState(),
// the handler that every click calls first.
class Command1Button : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

signals:
    void activated();

protected:
    void nextCheckState() override
    {
        QPushButton::nextCheckState();
        emit activated();
    }
};

} // namespace traven
