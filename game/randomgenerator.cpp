// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "randomgenerator.h"

#include <bit>
#include <random>

namespace traven {
namespace {

// Draws numbers by adding a fixed step to a 64-bit state and scrambling the sum with mix; a reseed
// scrambles the seed into that same state, so earlier draws and seeds still count.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// The step is odd, so repeated adding passes through every 64-bit value before one comes back.
constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t initialState) : state_(initialState) {}

RandomGenerator::RandomGenerator()
    : state_((std::uint64_t{std::random_device{}()} << 32U) ^ std::random_device{}())
{
}

void RandomGenerator::reseed(float seed)
{
    // mix(0) is 0, so without the added constant a seed of 0.0 would contribute nothing.
    state_ = mix(state_ ^ mix(std::bit_cast<std::uint32_t>(seed) + kGoldenGamma));
}

std::uint64_t RandomGenerator::nextBits()
{
    state_ += kGoldenGamma;
    return mix(state_);
}

float RandomGenerator::next()
{
    constexpr float kTwoToMinus24 = 1.0F / 16777216.0F;
    // A float holds 24 bits exactly, so nothing rounds up: the largest value is 16777215 /
    // 16777216.
    return static_cast<float>(nextBits() >> 40U) * kTwoToMinus24;
}

} // namespace traven
