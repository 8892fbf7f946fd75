// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "gameplatform.h"

namespace traven {

// One activation of the main window's button: counts the click, moves the
// window, shows the elapsed seconds and ends the game at 30 seconds.
// Throws RunTimeFailure when a caption does not read as a number or a
// computed value is not finite; captions written before that stay written.
void Command1_Click(GamePlatform& platform);

} // namespace traven
