// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "commandline.h"

#include <QString>

namespace traven {

// What --help prints, in the user's language.
QString usageText();

// The lines that refuse a command line, naming the argument at fault and
// pointing to --help, in the user's language.
QString usageErrorText(const UsageError& error);

} // namespace traven
