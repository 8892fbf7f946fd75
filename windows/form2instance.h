// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace traven {

class Form2;

// Where the click handler's platform finds the one result window. The
// application owns that window and decides its life (Form2OnFirstUse); this
// layer only asks for it.
class Form2Instance {
public:
    virtual ~Form2Instance() = default;
    // The window, or null while it does not exist.
    virtual Form2* current() const = 0;
    // Makes the window if it does not exist, shows it and brings it to the
    // front, not modal and without owner.
    virtual Form2& show() = 0;

protected:
    Form2Instance() = default;
    Form2Instance(const Form2Instance&) = default;
    Form2Instance& operator=(const Form2Instance&) = default;
};

} // namespace traven
