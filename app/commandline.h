// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace traven {

// What the command line asks for. The game itself takes no arguments; it
// answers --help and --version as every Debian program does, and lets Qt's
// own options (-display, -platform, -geometry, ...) through to Qt.
struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    // For Error: what was wrong, naming the argument.
    std::string error;
    // The values of -display and -platform, where given.
    std::string display;
    std::string platform;
};

CommandLine readCommandLine(const std::vector<std::string_view>& arguments);

// The text that --help prints.
std::string usage();

} // namespace traven
