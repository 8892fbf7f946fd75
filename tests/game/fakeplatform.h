// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// A stand-in for the windows, the clock and the random generator: it keeps the
// captions, hands out the clock and random values a test sets, and writes
// down every operation in the order the click handler calls them.
#pragma once

#include "gameplatform.h"

#include <QStringList>

#include <deque>
#include <map>
#include <string>

namespace traven {

class FakePlatform final : public GamePlatform {
public:
    std::map<Caption, std::string> captions{
        {Caption::Form1_command1, "0"},
        {Caption::Form1_Label1, "ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ"},
        {Caption::Form1_Label2, "        0"},
        {Caption::Form2_Label2, ""},
    };
    std::deque<float> clock;
    std::deque<float> randoms;
    mutable QStringList log;
    float left = -1.0F;
    float top = -1.0F;
    int form2Shows = 0;

    std::string caption(Caption which) const override
    {
        log.append("read " + name(which));
        return captions.at(which);
    }
    void setCaption(Caption which, const std::string& text) override
    {
        log.append("write " + name(which) + " " + QString::fromStdString(text));
        captions[which] = text;
    }
    void setLeft(float twips) override
    {
        log.append("left " + QString::number(twips));
        left = twips;
    }
    void setTop(float twips) override
    {
        log.append("top " + QString::number(twips));
        top = twips;
    }
    void showForm2() override
    {
        log.append("show Form2");
        ++form2Shows;
    }
    float timeOfDay() override
    {
        log.append("timeOfDay");
        return take(clock);
    }
    void reseedRandom(float seed) override { log.append("reseed " + QString::number(seed)); }
    float nextRandom() override
    {
        log.append("nextRandom");
        return take(randoms);
    }

private:
    static QString name(Caption which)
    {
        switch (which) {
        case Caption::Form1_command1:
            return "command1";
        case Caption::Form1_Label1:
            return "Label1";
        case Caption::Form1_Label2:
            return "Label2";
        case Caption::Form2_Label2:
            return "Form2.Label2";
        }
        return {};
    }
    // An unset clock or random value reads as the last one given, or 0.5.
    static float take(std::deque<float>& values)
    {
        if (values.empty())
            return 0.5F;
        const float value = values.front();
        if (values.size() > 1)
            values.pop_front();
        return value;
    }
};

} // namespace traven
