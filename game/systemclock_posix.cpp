// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The system's clocks behind the game's clock, on Linux.
#include "gameclock.h"

#include <chrono>
#include <ctime>

namespace traven {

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
