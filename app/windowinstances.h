// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command1binding.h"
#include "form1.h"
#include "form2.h"
#include "qtgameplatform.h"

#include <QPointer>

namespace traven {

// The program's windows: the main window, made at start-up, and the result
// window, made at the first end of a game and made again from its
// description after the player has closed it.
class WindowInstances final : public Form2Instance {
public:
    explicit WindowInstances(FailureReport report);
    ~WindowInstances() override;
    WindowInstances(const WindowInstances&) = delete;
    WindowInstances& operator=(const WindowInstances&) = delete;

    Form1& form1() { return form1_; }
    QtGamePlatform& platform() { return platform_; }
    Form2* current() const override { return form2_; }
    Form2& show() override;

private:
    Form1 form1_;
    QPointer<Form2> form2_;
    QtGamePlatform platform_;
};

} // namespace traven
