// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace traven {

enum class PlayerStream { Output, Errors };

// Writes text, in UTF-8, where the player who started the program reads it:
// its standard output or standard error. A Windows program of the GUI
// subsystem has neither unless they were handed to it, so there it writes
// to the console of the program that started it, where there is one, and
// otherwise shows the text in a message box.
void tellPlayer(PlayerStream stream, const QString& text);

} // namespace traven
