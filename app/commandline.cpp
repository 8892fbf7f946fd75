// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"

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

CommandLine readCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--")
            break; // the end of the options
        // Help and version win at once, even after a -display already read.
        if (argument == "-h" || argument == "--help")
            return CommandLine{CommandLine::Action::Help, {}, {}, {}};
        if (argument == "-v" || argument == "--version")
            return CommandLine{CommandLine::Action::Version, {}, {}, {}};
        // The two options whose values the game reads itself.
        const std::string_view option = withOneDash(argument);
        if (option != "-display" && option != "-platform")
            continue;
        // The value is the next argument whatever it looks like: "-display --help" sets the
        // display to "--help" and shows no help. An option in last place has no value to take and
        // is reported as it was typed, dashes included.
        if (i + 1 == arguments.size())
            return failed(UsageError::Kind::MissingValue, argument);
        (option == "-display" ? result.display : result.platform) = arguments[++i];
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
