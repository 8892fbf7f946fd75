// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "failure.h"

namespace traven {
namespace {

// Puts the detail in place of the first %1 for what(), leaves a report without %1 unchanged, and
// keeps the unfilled report and the detail apart for the accessors.
std::string withDetail(std::string report, const std::string& detail)
{
    if (const auto at = report.find("%1"); at != std::string::npos)
        report.replace(at, 2, detail);
    return report;
}

} // namespace

RunTimeFailure::RunTimeFailure(const char* report, const std::string& detail)
    : std::runtime_error(withDetail(report, detail)), report_(report), detail_(detail)
{
}

} // namespace traven
