// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windowsystem.h"

namespace traven {

class SwayConnection;

// Under sway, whose XWayland keeps a floating window where sway put it, the
// game asks sway itself. It relies on sway only once sway has said that it
// carried out one of its commands: until then, and for good once the
// connection has closed, the X11 way moves the windows too, so that a
// SWAYSOCK left over from another session (a terminal or tmux started under
// sway) costs nothing.
class SwayWindowSystem final : public WindowSystem {
public:
    SwayWindowSystem(std::unique_ptr<WindowSystem> x11, std::unique_ptr<SwayConnection> sway);
    ~SwayWindowSystem() override;

    QMargins frameMargins(const QWidget& window) const override;
    void moveFrameTo(QWidget& window, QPoint corner) override;
    void bringToFront(QWidget& window) override;

private:
    bool swayMovesTheWindows() const;

    std::unique_ptr<WindowSystem> x11_;
    std::unique_ptr<SwayConnection> sway_;
};

} // namespace traven
