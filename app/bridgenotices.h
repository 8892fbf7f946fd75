// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace traven {

// Qt 6.11's accessibility bridge prints a warning for each request from
// another program on the accessibility bus that it does not answer: every
// program that reads the bus asks for the application's bus address, and Orca
// subscribes to window destruction, which the bridge does not report. They
// say nothing about the game and ask nothing of a player. These two exact
// lines are held back; every other message of Qt's, of that category too,
// goes where it would have gone.
bool isBridgeNotice(const char* category, const QString& text);

// Holds those lines back for the rest of the program. Call once, before the
// application object exists.
void holdBackBridgeNotices();

} // namespace traven
