// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace traven {

// What the command line asks for before Qt starts. The game itself takes no
// arguments; it answers --help and --version as every Debian program does,
// without opening a display. Everything else goes to Qt, which takes the
// options it knows (-display, -platform, -geometry, -title, ...), but one of
// its options that takes a value, given last without it, is refused here;
// whatever Qt leaves is refused afterwards, by leftoverArgumentError().
// What is wrong with a command line, and the argument it is about; the
// message that tells it, in the user's language, is usageErrorText()'s.
struct UsageError {
    enum class Kind { None, MissingValue, UnknownOption, UnexpectedArgument };
    Kind kind = Kind::None;
    std::string argument;

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const UsageError&) const = default;
};

struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    // For Error: what was wrong.
    UsageError error;
    // The values of -display and -platform, where given, for the message
    // that says which display could not be opened.
    std::string display;
    std::string platform;
};

CommandLine readCommandLine(const std::vector<std::string_view>& arguments);

// Whether a Qt option (with one dash) takes the next argument as its value,
// as QCoreApplication, QGuiApplication, QApplication and the X11 platform
// read them. Qt takes the next argument whatever it is, so a value that looks
// like an option is still a value.
bool takesAValue(std::string_view option);

// What is wrong with the first of the arguments that Qt did not take; none
// when Qt took them all.
UsageError leftoverArgumentError(const std::vector<std::string_view>& leftover);

} // namespace traven
