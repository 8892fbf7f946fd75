// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

namespace traven {

// What the game made of the desktop, and why: which desktop it recognised
// from what, which way it moves the window, the frames it was told and by
// whom. Silent unless turned on, as QT_LOGGING_RULES="traven.*=true" does.
Q_DECLARE_LOGGING_CATEGORY(windowSystemLog)

} // namespace traven
