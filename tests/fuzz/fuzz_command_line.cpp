// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// Reads the fuzzer's bytes as a command line, its arguments separated by NUL
// bytes, and checks the game's reading of it against a second reading,
// written from the rules that commandline.h states: the first -h/--help or
// -v/--version answers unless "--" came before it, each of Qt's options that
// takes a value (with one dash or two; which they are is takesAValue()'s,
// whose list the unit tests check) takes the next argument whatever it is,
// and one missing its value is an error that names it, the values of
// -display and -platform kept; of what Qt leaves, the first
// argument is refused, as an unknown option where it looks like one before
// "--", and a first "--" is only the end of the options.

#include "commandline.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using traven::CommandLine;
using traven::UsageError;
using Kind = traven::UsageError::Kind;

std::vector<std::string> arguments(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> split;
    if (size == 0)
        return split;
    split.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            split.emplace_back();
        else
            split.back() += static_cast<char>(data[i]);
    }
    return split;
}

CommandLine expectedReading(const std::vector<std::string>& given)
{
    CommandLine expected;
    std::size_t next = 0;
    while (next < given.size()) {
        const std::string& argument = given[next++];
        if (argument == "--")
            break;
        if (argument == "-h" || argument == "--help")
            return {CommandLine::Action::Help, {}, {}, {}};
        if (argument == "-v" || argument == "--version")
            return {CommandLine::Action::Version, {}, {}, {}};
        const std::string name = argument.rfind("--", 0) == 0 ? argument.substr(1) : argument;
        if (!traven::takesAValue(name))
            continue;
        if (next == given.size())
            return {CommandLine::Action::Error, {Kind::MissingValue, argument}, {}, {}};
        const std::string& value = given[next++];
        if (name == "-display")
            expected.display = value;
        else if (name == "-platform")
            expected.platform = value;
    }
    return expected;
}

UsageError expectedRefusal(const std::vector<std::string>& leftover)
{
    std::size_t first = 0;
    const bool ended = !leftover.empty() && leftover[0] == "--";
    if (ended)
        first = 1;
    if (first == leftover.size())
        return {};
    const std::string& argument = leftover[first];
    if (!ended && argument.size() >= 2 && argument[0] == '-')
        return {Kind::UnknownOption, argument};
    return {Kind::UnexpectedArgument, argument};
}

std::string described(const UsageError& error)
{
    return error ? std::to_string(static_cast<int>(error.kind)) + " '" + error.argument + "'"
                 : "none";
}

[[noreturn]] void disagree(const char* what, const std::string& game, const std::string& expected)
{
    std::fprintf(stderr, "the readings differ on %s: the game's \"%s\", expected \"%s\"\n", what,
                 game.c_str(), expected.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> given = arguments(data, size);
    const std::vector<std::string_view> views(given.begin(), given.end());

    const CommandLine read = traven::readCommandLine(views);
    const CommandLine expected = expectedReading(given);
    if (read.action != expected.action)
        disagree("the action", std::to_string(static_cast<int>(read.action)),
                 std::to_string(static_cast<int>(expected.action)));
    if (read.error != expected.error)
        disagree("the error", described(read.error), described(expected.error));
    if (read.display != expected.display)
        disagree("-display", read.display, expected.display);
    if (read.platform != expected.platform)
        disagree("-platform", read.platform, expected.platform);

    const UsageError refusal = traven::leftoverArgumentError(views);
    const UsageError expectedError = expectedRefusal(given);
    if (refusal != expectedError)
        disagree("what Qt left", described(refusal), described(expectedError));
    return 0;
}
