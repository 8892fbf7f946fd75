// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"

namespace traven {
namespace {

// Qt takes its options with one dash or two.
std::string_view withOneDash(std::string_view argument)
{
    if (argument.size() > 2 && argument.substr(0, 2) == "--")
        argument.remove_prefix(1);
    return argument;
}

CommandLine failed(std::string error)
{
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = std::move(error);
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
        if (argument == "-h" || argument == "--help")
            return CommandLine{CommandLine::Action::Help, {}, {}, {}};
        if (argument == "-v" || argument == "--version")
            return CommandLine{CommandLine::Action::Version, {}, {}, {}};
        // The two options whose values the game reads itself.
        const std::string_view option = withOneDash(argument);
        if (option != "-display" && option != "-platform")
            continue;
        if (i + 1 == arguments.size())
            return failed("option '" + std::string(argument) + "' needs a value");
        (option == "-display" ? result.display : result.platform) = arguments[++i];
    }
    return result;
}

std::string leftoverArgumentError(const std::vector<std::string_view>& leftover)
{
    bool afterTheOptions = false;
    for (const std::string_view left : leftover) {
        const std::string argument(left);
        if (argument == "--" && !afterTheOptions) {
            afterTheOptions = true; // ends the options; nothing need follow
            continue;
        }
        if (!afterTheOptions && argument.size() > 1 && argument[0] == '-')
            return "unknown option '" + argument + "'";
        return "unexpected argument '" + argument + "': the game takes none";
    }
    return {};
}

std::string usage()
{
    return "Usage: traven [Qt options]\n"
           "Click the jumping button as often as you can in 30 seconds.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Qt's own options work too, among them -display DISPLAY, -platform NAME\n"
           "and -geometry WIDTHxHEIGHT+X+Y; the manual page traven(6) lists them.\n"
           "Qt reads them once it has opened the display: where none can be opened,\n"
           "that is reported first, whatever else the command line holds.\n";
}

} // namespace traven
