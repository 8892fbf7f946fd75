// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command1binding.h"
#include "form1.h"
#include "form2onfirstuse.h"
#include "qtgameplatform.h"
#include "windowsystem.h"

#include <memory>

namespace traven {

// The program's windows: the main window, made at start-up, and the result
// window, made on first use; and the platform that the click handler reaches
// them through.
class WindowInstances final {
public:
    explicit WindowInstances(FailureReport report);
    WindowInstances(const WindowInstances&) = delete;
    WindowInstances& operator=(const WindowInstances&) = delete;

    // Hands the desktop's way of moving and raising windows to those that
    // need it, and shows the main window.
    void showForm1();

    Form1& form1() { return form1_; }
    QtGamePlatform& platform() { return platform_; }
    Form2* form2() const { return form2_.current(); }

private:
    Form1 form1_;
    Form2OnFirstUse form2_;
    QtGamePlatform platform_;
    std::unique_ptr<WindowSystem> windowSystem_;
};

} // namespace traven
