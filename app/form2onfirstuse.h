// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form2.h"
#include "form2instance.h"
#include "windowsystem.h"

#include <QPointer>

namespace traven {

// The one result window's life: made at the first end of a game, deleted when
// the player closes it, and made again from its description at the next end.
class Form2OnFirstUse final : public Form2Instance {
public:
    Form2OnFirstUse() = default;
    ~Form2OnFirstUse() override;
    Form2OnFirstUse(const Form2OnFirstUse&) = delete;
    Form2OnFirstUse& operator=(const Form2OnFirstUse&) = delete;

    Form2* current() const override { return form2_; }
    Form2& show() override;

    // The desktop's way of bringing the window to the front.
    void useWindowSystem(WindowSystem& windowSystem) { windowSystem_ = &windowSystem; }

private:
    QPointer<Form2> form2_;
    WindowSystem* windowSystem_ = nullptr;
};

} // namespace traven
