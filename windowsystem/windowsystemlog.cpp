// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "windowsystemlog.h"

namespace traven {

Q_LOGGING_CATEGORY(windowSystemLog, "traven.windowsystem", QtWarningMsg)

} // namespace traven
