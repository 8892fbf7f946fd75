// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include <algorithm>
#include <array>

namespace traven {
namespace {

// Qt takes its options with one dash or two.
std::string_view withOneDash(std::string_view argument)
{
    // "--display" becomes "-display", so one comparison covers both spellings; a bare "--" stays
    // whole.
    if (argument.size() > 2 && argument.substr(0, 2) == "--")
        argument.remove_prefix(1);
    return argument;
}

CommandLine failed(UsageError::Kind kind, std::string_view argument)
{
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = {kind, std::string(argument)};
    return result;
}

} // namespace

bool takesAValue(std::string_view option)
{
    static constexpr std::array<std::string_view, 17> kValued{
        "-display",       "-platform",        "-platformpluginpath",
        "-platformtheme", "-qwindowgeometry", "-geometry",
        "-qwindowtitle",  "-title",           "-qwindowicon",
        "-icon",          "-plugin",          "-session",
        "-style",         "-stylesheet",      "-qmljsdebugger",
        "-name",          "-visual"};
    return std::find(kValued.begin(), kValued.end(), option) != kValued.end();
}

CommandLine readCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--")
            break; // the end of the options
        if (argument == "-h" || argument == "--help")
            return CommandLine{CommandLine::Action::Help, {}, {}, {}};
        if (argument == "-v" || argument == "--version")
            return CommandLine{CommandLine::Action::Version, {}, {}, {}};
        const std::string_view option = withOneDash(argument);
        if (!takesAValue(option))
            continue;
        // Qt would let the option go without a word, or leave it behind as
        // unknown: the game says what is missing.
        if (i + 1 == arguments.size())
            return failed(UsageError::Kind::MissingValue, argument);
        const std::string_view value = arguments[++i];
        // The two values that the game reads itself, to name the display
        // that could not be opened.
        if (option == "-display")
            result.display = value;
        else if (option == "-platform")
            result.platform = value;
    }
    return result;
}

UsageError leftoverArgumentError(const std::vector<std::string_view>& leftover)
{
    bool afterTheOptions = false;
    for (const std::string_view argument : leftover) {
        // Only the first "--" is skipped; a second one is refused as an unexpected argument.
        if (argument == "--" && !afterTheOptions) {
            afterTheOptions = true; // ends the options; nothing need follow
            continue;
        }
        // "-x" is an unknown option, but after "--" it is an unexpected argument, as a lone "-" is
        // in either place.
        if (!afterTheOptions && argument.size() > 1 && argument[0] == '-')
            return {UsageError::Kind::UnknownOption, std::string(argument)};
        return {UsageError::Kind::UnexpectedArgument, std::string(argument)};
    }
    return {};
}

} // namespace traven
