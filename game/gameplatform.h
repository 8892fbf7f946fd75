// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Everything the click handler reaches: the captions, the main window's
// position, the result window, the clock and the random generator.
#pragma once

#include <string>

namespace traven {

// The four captions that hold the whole state of a game.
enum class Caption {
    Form1_command1, // the click count
    Form1_Label1,   // the elapsed seconds
    Form1_Label2,   // the start second, kept out of sight
    Form2_Label2,   // the final count
};

class GamePlatform {
public:
    virtual ~GamePlatform() = default;

    virtual std::string caption(Caption which) const = 0;
    virtual void setCaption(Caption which, const std::string& text) = 0;

    // Main window edges in twips from the screen's top-left corner to the
    // window's outer top-left corner (frame included).
    virtual void setLeft(float twips) = 0;
    virtual void setTop(float twips) = 0;

    // Shows the result window, not modal and without owner, making its one
    // instance first if there is none.
    virtual void showForm2() = 0;

    // Local time of day in seconds since midnight, with a fraction.
    virtual float timeOfDay() = 0;
    virtual void reseedRandom(float seed) = 0;
    // Uniform in [0, 1), never 1.
    virtual float nextRandom() = 0;

protected:
    GamePlatform() = default;
    GamePlatform(const GamePlatform&) = default;
    GamePlatform& operator=(const GamePlatform&) = default;
};

} // namespace traven
