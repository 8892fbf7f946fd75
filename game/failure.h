// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace traven {

// A failure inside the click handler: it stops the handler where it happens
// and goes to the run-time error report, which ends the program.
//
// report is the report's English text, marked for Qt's translation tools,
// where %1 stands for detail (a caption or a number, which stay as they
// are); what() is the English report with the detail in it.
class RunTimeFailure : public std::runtime_error {
public:
    explicit RunTimeFailure(const char* report, const std::string& detail = {});

    const char* report() const noexcept { return report_; }
    const std::string& detail() const noexcept { return detail_; }

private:
    const char* report_;
    std::string detail_;
};

// Qt's translation tools find the texts to translate by this marker's name.
// The rules carry no Qt, so it is defined here as Qt defines it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

} // namespace traven
