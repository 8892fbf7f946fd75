// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace traven {

// A failure inside the click handler: it stops the handler where it happens
// and goes to the run-time error report, which ends the program.
class RunTimeFailure : public std::runtime_error {
public:
    explicit RunTimeFailure(const std::string& what) : std::runtime_error(what) {}
};

} // namespace traven
