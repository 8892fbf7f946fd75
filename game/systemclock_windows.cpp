// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The system's clocks behind the game's clock, on Windows.
#include "gameclock.h"

#include <windows.h>

namespace traven {

double localSecondOfDay()
{
    // The local time as the taskbar's clock shows it, summer time and all.
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return local.wHour * 3600.0 + local.wMinute * 60.0 + local.wSecond +
           local.wMilliseconds / 1000.0;
}

double bootTimeSeconds()
{
    // Milliseconds since the system started, sleep and hibernation
    // included, in steps of the system's timer (some 16 ms): a whole second
    // of the game turns within one such step of the true one.
    return static_cast<double>(GetTickCount64()) / 1000.0;
}

} // namespace traven
