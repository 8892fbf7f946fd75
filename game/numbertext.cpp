// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "numbertext.h"

#include "failure.h"

#include <array>
#include <charconv>
#include <cmath>

namespace traven {
namespace {

// Turns whole numbers into decimal text and back. textToNumber checks the shape of a text by hand
// before it converts it, so text that is no number and a number out of range end in different
// reports. Both reports quote the caption through quoted, which keeps them short and printable.
bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The caption as the error report quotes it: short, printable ASCII only.
std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::string shown;
    // The loop goes by bytes, so a letter that takes two bytes in UTF-8 shows as two question
    // marks.
    for (const char c : text.substr(0, kShown))
        shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > kShown)
        shown += "...";
    return '"' + shown + '"';
}

[[noreturn]] void failNotANumber(std::string_view text)
{
    throw RunTimeFailure(
        QT_TRANSLATE_NOOP("RunTimeFailure", "Type mismatch: the caption %1 is not a number"),
        quoted(text));
}

} // namespace

std::string numberToText(double value)
{
    // The finite check is needed beside trunc, because trunc returns an infinity unchanged. 2.5
    // fails here, as trunc makes it 2.
    if (!std::isfinite(value) || std::trunc(value) != value)
        throw RunTimeFailure(
            QT_TRANSLATE_NOOP("RunTimeFailure", "Invalid number: cannot show %1 as a whole number"),
            std::to_string(value));
    if (value == 0.0)
        return "0"; // never "-0"
    // The largest double has 309 digits; fixed notation writes them all.
    std::array<char, 320> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed, 0);
    // to_chars writes no closing zero, so result.ptr is what marks the end of the digits.
    return std::string(digits.data(), result.ptr);
}

double textToNumber(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        failNotANumber(text);
    const auto last = text.find_last_not_of(' ');
    // For two spaces, 42 and one space, first is 2 and last is 3, which gives a length of 2.
    const std::string_view number = text.substr(first, last - first + 1);

    const std::size_t digitsFrom = number.front() == '-' ? 1 : 0;
    // A minus sign alone has size 1 and digitsFrom 1, so it fails for want of a digit.
    if (number.size() == digitsFrom)
        failNotANumber(text);
    // from_chars would also take 1.5, inf and nan; this loop turns them away first.
    for (std::size_t i = digitsFrom; i < number.size(); ++i) {
        if (!isAsciiDigit(number[i]))
            failNotANumber(text);
    }

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() ||
        !std::isfinite(value))
        throw RunTimeFailure(
            QT_TRANSLATE_NOOP("RunTimeFailure", "Overflow: the caption %1 is too large a number"),
            quoted(text));
    return value;
}

} // namespace traven
