// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The fixed constants of a game, each in the precision the rules use it in.
#pragma once

namespace traven {

// The click count reads as this when no game runs: the next click starts one.
inline constexpr double kCountAtGameStart = 0.0;
// Twips ranges of the main window's new left and top edge.
inline constexpr float kHorizontalRangeTwips = 8000.0F;
inline constexpr float kVerticalRangeTwips = 6000.0F;
inline constexpr double kIncrement = 1.0;
// A game ends at the first click whose elapsed whole seconds reach this.
inline constexpr double kGameLengthSeconds = 30.0;
// The seconds of a day: the game's clock starts again at 0 at midnight.
inline constexpr double kSecondsPerDay = 86400.0;

} // namespace traven
