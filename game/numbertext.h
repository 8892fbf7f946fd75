// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Numbers go into captions as plain decimal text and come back out of them.
#pragma once

#include <string>
#include <string_view>

namespace traven {

// Writes a whole number as its digits, with "-" when negative: "0", "17",
// "-86370". Throws RunTimeFailure for a value that is not a finite whole
// number, so no caption ever gets a text that would not read back.
std::string numberToText(double value);

// Reads what numberToText writes, with optional spaces around it. Any other
// text, or a number too large for a double, throws RunTimeFailure.
double textToNumber(std::string_view text);

} // namespace traven
