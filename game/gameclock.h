// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace traven {

// The game's clock: the local time of day that the wall clock showed when the
// clock was made, carried on by the real time passed since. A step of the
// wall clock while the program runs (summer time, NTP, a clock set by hand)
// neither ends a game early nor stretches it, and time spent suspended
// counts, so a game left over a suspend ends at the next click.
class GameClock {
public:
    struct Sources {
        // The local wall clock as seconds since midnight; read once.
        std::function<double()> localSecondOfDay;
        // Real seconds since some fixed moment, suspend included.
        std::function<double()> realSeconds;
    };

    explicit GameClock(Sources sources);
    // The system's local wall clock and its boot-time clock.
    GameClock();

    // Seconds since midnight with a fraction, in [0, 86400): past midnight
    // it starts again at 0.
    float timeOfDay() const;

private:
    std::function<double()> realSeconds_;
    double startSecondOfDay_;
    double startReal_;
};

// The system's clocks behind the game's clock.
double localSecondOfDay();
double bootTimeSeconds();

} // namespace traven
