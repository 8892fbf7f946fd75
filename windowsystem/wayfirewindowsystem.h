// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windowsystem.h"

#include <memory>

namespace traven {

class WayfireConnection;

// Under wayfire, whose XWayland (0.10) does not move a mapped X11 window
// that asks to move, but shifts it by the frame that its decoration draws
// instead, up and left at every request: the game never asks X11. Where
// wayfire's socket is open (its ipc and ipc-rules plugins), the game asks
// wayfire there, with the frame that wayfire tells of; where it is not, or
// wayfire stops answering, the window stays where wayfire put it.
class WayfireWindowSystem final : public WindowSystem {
public:
    // socket may be null.
    explicit WayfireWindowSystem(std::unique_ptr<WayfireConnection> socket);
    ~WayfireWindowSystem() override;

    QMargins frameMargins(const QWidget& window) const override;
    void moveFrameTo(QWidget& window, QPoint corner) override;

private:
    std::unique_ptr<WayfireConnection> socket_;
};

} // namespace traven
