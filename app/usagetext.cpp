// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "usagetext.h"

#include "translation.h"

namespace traven {
namespace {

// Words the help and the refusals of a command line through translate(), which falls back to the
// English source and works before the application object exists. describe() picks a sentence by
// the kind of error and leaves its %1 open; usageErrorText() fills in the argument after
// translation, so a translation may place it anywhere.
QString describe(const UsageError& error)
{
    switch (error.kind) {
    case UsageError::Kind::MissingValue:
        return translate("CommandLine", "option '%1' needs a value");
    case UsageError::Kind::UnknownOption:
        return translate("CommandLine", "unknown option '%1'");
    case UsageError::Kind::UnexpectedArgument:
        return translate("CommandLine", "unexpected argument '%1': the game takes none");
    case UsageError::Kind::None:
        break;
    }
    return {};
}

} // namespace

QString usageText()
{
    // The whole text is one lookup key: changing a word here without the translations brings back
    // English.
    return translate("CommandLine",
                     "Usage: traven [Qt options]\n"
                     "Click the jumping button as often as you can in 30 seconds.\n"
                     "\n"
                     "  -h, --help     show this help and exit\n"
                     "  -v, --version  show the version and exit\n"
                     "\n"
                     "Qt's own options work too, among them -display DISPLAY, -platform NAME\n"
                     "and -geometry WIDTHxHEIGHT+X+Y; the manual page traven(6) lists them.\n"
                     "Qt reads them once it has opened the display: where none can be opened,\n"
                     "that is reported first, whatever else the command line holds.\n");
}

QString usageErrorText(const UsageError& error)
{
    // UnknownOption with "-x" gives "traven: unknown option '-x'", then the pointer to --help on
    // its own line.
    return QStringLiteral("traven: ") +
           describe(error).arg(QString::fromStdString(error.argument)) + QLatin1Char('\n') +
           translate("CommandLine", "Try 'traven --help' for more information.") +
           QLatin1Char('\n');
}

} // namespace traven
