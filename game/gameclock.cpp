// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "gameclock.h"

#include "rules.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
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

double localSecondOfDay()
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const std::time_t seconds = wholeSeconds.count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           duration<double>(sinceEpoch - wholeSeconds).count();
}

double bootTimeSeconds()
{
    // Unlike the steady clock, CLOCK_BOOTTIME goes on while the machine is
    // suspended.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace traven
