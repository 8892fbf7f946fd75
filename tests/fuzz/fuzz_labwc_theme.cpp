// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Reads the fuzzer's bytes as labwc's files, an rc.xml and a themerc split
// at the first NUL byte, and checks the theme and the frame against the
// bounds the reader promises, whatever the files hold: every size in
// [0, 200], a font's size in (0, 200] points, a frame with one border
// width on three sides and, above, no more than that border and 200 pixels
// of title bar.

#include "labwctheme.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLargestSize = 200;

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "labwc theme: %s\n", what);
        std::abort();
    }
}

bool fontHolds(const traven::LabwcTheme::Font& font)
{
    return font.points > 0 && font.points <= kLargestSize && !font.family.isEmpty();
}

// 1.6 pixels a point, as a text renderer gives roughly.
int fontHeight(const traven::LabwcTheme::Font& font)
{
    return int(font.points * 1.6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    traven::LabwcTheme theme;
    traven::readLabwcRcXml(split < 0 ? input : input.left(split), theme);
    traven::readLabwcThemerc(split < 0 ? QByteArray() : input.mid(split + 1), theme);
    for (const int value : {theme.borderWidth, theme.buttonHeight, theme.titlebarPaddingHeight})
        check(value >= 0 && value <= kLargestSize, "a size out of bounds");
    check(fontHolds(theme.activeWindowFont) && fontHolds(theme.inactiveWindowFont),
          "a font out of bounds");
    const QMargins frame = traven::labwcFrame(theme, fontHeight);
    check(frame.left() == theme.borderWidth && frame.right() == theme.borderWidth &&
              frame.bottom() == theme.borderWidth,
          "the sides are not the border");
    check(frame.top() >= frame.left() && frame.top() <= frame.left() + kLargestSize,
          "the title bar out of bounds");
    return 0;
}
