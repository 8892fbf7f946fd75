// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Prints the two clocks that the game's clock is made of, the boot-time clock
// that times a game and the local second of the day that it starts from, once
// for every line it reads: a test paces them under libfaketime, as the game's
// tests do, and checks that both keep that pace.
#include "gameclock.h"

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::printf("%.6f %.6f\n", traven::bootTimeSeconds(), traven::localSecondOfDay());
        std::fflush(stdout);
    }
    return 0;
}
