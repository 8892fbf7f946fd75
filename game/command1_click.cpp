// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "command1_click.h"

#include "failure.h"
#include "numbertext.h"
#include "rules.h"

#include <cmath>

namespace traven {
namespace {

// report: the failure's text, should the value not be finite.
template <typename Number> Number finiteOrFail(Number value, const char* report)
{
    // isfinite is false for both infinities and for NaN, so each of them ends in the caller's
    // report.
    if (!std::isfinite(value))
        throw RunTimeFailure(report);
    return value;
}

double readNumber(const GamePlatform& platform, Caption which)
{
    return textToNumber(platform.caption(which));
}

} // namespace

// The captions are the only store between clicks: each step reads its numbers from them and writes
// the result back, so the order of the steps decides what a later step sees.
void Command1_Click(GamePlatform& platform)
{
    if (readNumber(platform, Caption::Form1_command1) == kCountAtGameStart) {
        // floor leaves a whole number, which numberToText insists on.
        const float startSecond = std::floor(platform.timeOfDay());
        platform.setCaption(Caption::Form1_Label2, numberToText(startSecond));
    }

    // The seed has to go in before the two draws below, the first for the left edge and the second
    // for the top.
    platform.reseedRandom(platform.timeOfDay());
    platform.setLeft(finiteOrFail(
        platform.nextRandom() * kHorizontalRangeTwips,
        QT_TRANSLATE_NOOP("RunTimeFailure", "Overflow: the new left edge is not a finite number")));
    platform.setTop(finiteOrFail(
        platform.nextRandom() * kVerticalRangeTwips,
        QT_TRANSLATE_NOOP("RunTimeFailure", "Overflow: the new top edge is not a finite number")));

    const double count = finiteOrFail(
        readNumber(platform, Caption::Form1_command1) + kIncrement,
        QT_TRANSLATE_NOOP("RunTimeFailure", "Overflow: the click count is not a finite number"));
    platform.setCaption(Caption::Form1_command1, numberToText(count));

    // Both ends are whole seconds. A start at 86390 and a click at 5 give -86385, and the added
    // day makes that 15.
    const double startSecond = readNumber(platform, Caption::Form1_Label2);
    const double nowSecond = static_cast<double>(std::floor(platform.timeOfDay()));
    double elapsed = finiteOrFail(
        nowSecond - startSecond,
        QT_TRANSLATE_NOOP("RunTimeFailure", "Overflow: the elapsed time is not a finite number"));
    // The clock starts again at 0 at midnight; count the seconds across it.
    if (nowSecond < startSecond)
        elapsed += kSecondsPerDay;
    platform.setCaption(Caption::Form1_Label1, numberToText(elapsed));

    if (readNumber(platform, Caption::Form1_Label1) >= kGameLengthSeconds) {
        platform.showForm2();
        // The count is copied before the next line sets it to 0, which makes the next click start
        // a new game.
        platform.setCaption(Caption::Form2_Label2, platform.caption(Caption::Form1_command1));
        platform.setCaption(Caption::Form1_command1, "0");
    }
}

} // namespace traven
