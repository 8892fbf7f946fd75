// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string>

namespace traven {

// What the program was told to open: the platform (-platform or
// QT_QPA_PLATFORM; empty for Qt's own choice, which is Wayland where
// WAYLAND_DISPLAY is set, else X11) and the displays.
struct DisplayRequest {
    std::string platform;
    std::string x11Display;
    std::string waylandDisplay;
};

// Whether there is anything to open: a platform named, or a display set.
bool namesADisplay(const DisplayRequest& request);

// The one line that says which display could not be opened and how to give
// one, in the user's language. pluginMissing: the platform named is none that
// Qt has.
QString describeDisplayFailure(const DisplayRequest& request, bool pluginMissing);

// Qt ends a program whose display it cannot open with an abort, and with
// advice to reinstall the program. While the application object is being
// made, this keeps Qt's messages back; a fatal one becomes the line above on
// standard error and exit status 1. Once the application object is made, the
// kept messages go where they would have gone.
class DisplayOpening {
public:
    explicit DisplayOpening(DisplayRequest request);
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

inline constexpr int kNoDisplayExitStatus = 1;

} // namespace traven
