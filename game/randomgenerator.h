// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace traven {

// A small pseudo-random generator (splitmix64) that the game reseeds from the
// clock at every click. Reseeding mixes the seed into the state instead of
// replacing it, so two clicks that read the same clock value still land on
// different places.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t initialState);
    // Starts from an unpredictable state.
    RandomGenerator();

    void reseed(float seed);
    // Uniform in [0, 1): the top 24 bits of a draw, so 1.0 cannot occur.
    float next();

private:
    std::uint64_t nextBits();

    std::uint64_t state_;
};

} // namespace traven
