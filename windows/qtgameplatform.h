// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form2instance.h"
#include "gameclock.h"
#include "gameplatform.h"
#include "randomgenerator.h"
#include "windowsystem.h"

#include <QMargins>
#include <QPoint>

#include <memory>
#include <optional>

namespace traven {

class Form1;

// The click handler's operations on the real Qt windows, the game's clock
// (which starts from the wall clock when the platform is made) and its
// random generator.
class QtGamePlatform final : public GamePlatform {
public:
    QtGamePlatform(Form1& form1, Form2Instance& form2);

    std::string caption(Caption which) const override;
    void setCaption(Caption which, const std::string& text) override;
    void setLeft(float twips) override;
    void setTop(float twips) override;
    void showForm2() override;
    float timeOfDay() override;
    void reseedRandom(float seed) override;
    float nextRandom() override;

    // The desktop's way of moving the main window, handed over before it is
    // first shown. Where the desktop tells the frame it will draw, the
    // window is placed with that frame inside the monitor's available area
    // before it shows; elsewhere it opens kept on the monitor by its client
    // area alone, and once the desktop has framed it a frame that crosses an
    // edge is moved inside. Either way, a later change of the frame moves it
    // inside again, unless a jump came first.
    void useWindowSystem(WindowSystem& windowSystem);

    // The click sets the left edge, then the top edge; the window makes one
    // jump to both once the click is handled, so it is never seen half-moved
    // and a quick next click finds the button where it stays. Whether the
    // click asked for a jump.
    bool commitMove();

private:
    Form2& existingForm2() const;
    QPoint& pendingMove();
    // Where the main window's frame, as wide as given, has its outer corner
    // now, from the primary monitor's top-left corner.
    QPoint frameOffset(const QMargins& frame) const;
    // Where that corner goes on the screen for a move to offset: kept inside
    // the primary monitor's available area (frameplacement.h).
    QPoint placedOnMonitor(QPoint offset, const QMargins& frame) const;
    // Whether the frame was known, and the window then kept inside.
    bool keepOpeningFrameInside();

    Form1& form1_;
    Form2Instance& form2_;
    GameClock clock_;
    RandomGenerator random_;
    // A click's move, with the frame that it was measured with: the same
    // frame then keeps the window on the monitor, so the desktop is asked
    // for it once a click.
    struct PendingMove {
        QPoint offset;
        QMargins frame;
    };
    std::optional<PendingMove> pendingMove_;
    bool jumped_ = false;
    WindowSystem* windowSystem_ = nullptr;
    std::unique_ptr<QObject> frameWatch_;
};

} // namespace traven
