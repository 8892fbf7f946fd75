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

struct Utf8Character {
    std::size_t length; // 0: no well-formed character
    char32_t code;
};

// The well-formed UTF-8 character that text starts with; none at a stray
// continuation byte, a cut or overlong sequence, a surrogate, or a code
// point beyond U+10FFFF.
Utf8Character firstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {1, lead};
    // Any other lead byte begins no character, and the length stays 0.
    Utf8Character character{};
    if (lead >= 0xc2 && lead <= 0xdf)
        character = {2, lead & 0x1fu};
    else if (lead >= 0xe0 && lead <= 0xef)
        character = {3, lead & 0x0fu};
    else if (lead >= 0xf0 && lead <= 0xf4)
        character = {4, lead & 0x07u};
    const std::string_view rest = text.substr(1, character.length - 1);
    if (character.length == 0 || rest.size() != character.length - 1)
        return {};
    for (const char c : rest) {
        const auto next = static_cast<unsigned char>(c);
        if ((next & 0xc0) != 0x80)
            return {};
        character.code = (character.code << 6) | (next & 0x3fu);
    }
    const char32_t code = character.code;
    const bool overlong =
        (character.length == 3 && code < 0x800) || (character.length == 4 && code < 0x10000);
    if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        return {};
    return character;
}

bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7f && code < 0xa0);
}

// The last digits hexadecimal digits of value.
std::string hexadecimal(unsigned value, int digits)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += kHex[(value >> shift) & 0x0f];
    return text;
}

// The caption as the error report shows it, between the report's own quotes:
// its first 40 characters, each whole, with "..." where it goes on. A control
// character is written as \x and two hexadecimal digits (\u and four beyond
// ASCII), and a byte that begins no UTF-8 character as \x and its value, so
// that no caption can break the report's lines or garble its text.
std::string shownCaption(std::string_view text)
{
    constexpr std::size_t kShownCharacters = 40;
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < kShownCharacters;
         ++characters) {
        const Utf8Character character = firstCharacter(text.substr(at));
        if (character.length == 0) {
            shown += "\\x" + hexadecimal(static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        if (!isControl(character.code))
            shown += text.substr(at, character.length);
        else if (character.code < 0x80)
            shown += "\\x" + hexadecimal(character.code, 2);
        else
            shown += "\\u" + hexadecimal(character.code, 4);
        at += character.length;
    }
    if (at < text.size())
        shown += "...";
    return shown;
}

[[noreturn]] void failNotANumber(std::string_view text)
{
    throw RunTimeFailure(
        QT_TRANSLATE_NOOP("RunTimeFailure", "Type mismatch: the caption \"%1\" is not a number"),
        shownCaption(text));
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
    const std::string_view number = text.substr(first, last - first + 1);

    const std::size_t digitsFrom = number.front() == '-' ? 1 : 0;
    if (number.size() == digitsFrom)
        failNotANumber(text);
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
            QT_TRANSLATE_NOOP("RunTimeFailure",
                              "Overflow: the caption \"%1\" is too large a number"),
            shownCaption(text));
    return value;
}

} // namespace traven
