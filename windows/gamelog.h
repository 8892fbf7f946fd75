// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

namespace traven {

// Where the game puts its windows: each jump's place as the click asked
// it, the frame it allowed for, the screen it measured from and where the
// frame's corner went. Silent unless turned on, as
// QT_LOGGING_RULES="traven.*=true" does.
Q_DECLARE_LOGGING_CATEGORY(gameLog)

} // namespace traven
