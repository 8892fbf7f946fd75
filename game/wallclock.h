// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace traven {

// The local wall clock as seconds since midnight, with a fraction.
float localTimeOfDay();

} // namespace traven
