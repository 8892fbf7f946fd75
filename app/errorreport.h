// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace traven {

// Tells the player about a failure in a message box titled "TRAVEN", then
// ends the program with a non-zero exit status.
void reportRunTimeFailure(const QString& message);

inline constexpr int kRunTimeFailureExitStatus = 1;

} // namespace traven
