// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "command1binding.h"

#include "command1_click.h"
#include "form1.h"
#include "qtgameplatform.h"

#include <exception>
#include <optional>
#include <string>

namespace traven {

void bindCommand1(Form1& form1, QtGamePlatform& platform, FailureReport report)
{
    QObject::connect(form1.command1, &Command1Button::activated, &form1,
                     [&platform, report = std::move(report)] {
                         // No exception may cross the event loop.
                         std::optional<std::string> failure;
                         try {
                             Command1_Click(platform);
                         } catch (const std::exception& error) {
                             failure = error.what();
                         }
                         // The jump happens also when the click failed after asking for it.
                         platform.commitMove();
                         if (failure)
                             report(*failure);
                     });
}

} // namespace traven
