// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include <algorithm>
#include <array>

namespace traven {
namespace {

// Qt's options for every program, as QGuiApplication, QApplication and the
// X11 platform read them; Qt takes them with one dash or two.
constexpr std::array<std::string_view, 14> kQtOptionsWithValue{
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-name",          "-style",
    "-stylesheet",      "-qmljsdebugger"};
constexpr std::array<std::string_view, 5> kQtFlags{"-reverse", "-widgetcount", "-nograb", "-dograb",
                                                   "-sync"};
// Those that Qt also takes as -option=value.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals{
    "-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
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
        if (argument == "-h" || argument == "--help")
            return CommandLine{CommandLine::Action::Help, {}, {}, {}};
        if (argument == "-v" || argument == "--version")
            return CommandLine{CommandLine::Action::Version, {}, {}, {}};

        std::string_view option = argument;
        if (option.substr(0, 2) == "--" && option.size() > 2)
            option.remove_prefix(1);
        if (isOneOf(option, kQtOptionsWithValue)) {
            if (i + 1 == arguments.size())
                return failed("option '" + std::string(argument) + "' needs a value");
            const std::string_view value = arguments[++i];
            if (option == "-display")
                result.display = value;
            else if (option == "-platform")
                result.platform = value;
            continue;
        }
        if (isOneOf(option, kQtFlags) ||
            std::any_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                        [option](std::string_view prefix) {
                            return option.substr(0, prefix.size()) == prefix;
                        }))
            continue;
        if (argument.size() > 1 && argument[0] == '-')
            return failed("unknown option '" + std::string(argument) + "'");
        return failed("unexpected argument '" + std::string(argument) + "': the game takes none");
    }
    return result;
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
           "and -geometry WIDTHxHEIGHT+X+Y; the manual page traven(6) lists them.\n";
}

} // namespace traven
