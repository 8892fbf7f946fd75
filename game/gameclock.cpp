// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "gameclock.h"

#include "rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace traven {

GameClock::GameClock(Sources sources)
    : realSeconds_(std::move(sources.realSeconds)), startSecondOfDay_(sources.localSecondOfDay()),
      startReal_(realSeconds_())
{
}

GameClock::GameClock() : GameClock(Sources{localSecondOfDay, bootTimeSeconds}) {}

float GameClock::timeOfDay() const
{
    const double secondOfDay =
        std::fmod(startSecondOfDay_ + (realSeconds_() - startReal_), kSecondsPerDay);
    // In single precision the last hundredth of a second of the day would round
    // up to 86400, a second the day does not have.
    constexpr float kEndOfDay = static_cast<float>(kSecondsPerDay);
    return std::min(static_cast<float>(secondOfDay), std::nextafter(kEndOfDay, 0.0F));
}

} // namespace traven
