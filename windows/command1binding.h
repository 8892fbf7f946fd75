// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

namespace traven {

class Form1;
class QtGamePlatform;

// Shows a failure of the click handler to the player, in the player's
// language, and ends the program.
using FailureReport = std::function<void(const QString& message)>;

// Every activation of command1 (a click, or Space while it has the focus)
// runs the click handler once, then the window jumps; a failure goes to the
// report.
void bindCommand1(Form1& form1, QtGamePlatform& platform, FailureReport report);

} // namespace traven
