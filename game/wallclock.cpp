// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "wallclock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace traven {

float localTimeOfDay()
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const std::time_t seconds = wholeSeconds.count();
    std::tm local{};
    localtime_r(&seconds, &local);
    const double secondOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                               duration<double>(sinceEpoch - wholeSeconds).count();
    // In single precision the last hundredth of a second of the day would round
    // up to 86400, a second the day does not have.
    constexpr float kLastOfDay = 86400.0F;
    return std::min(static_cast<float>(secondOfDay), std::nextafter(kLastOfDay, 0.0F));
}

} // namespace traven
