// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace traven {

// How the desktop that the game runs on places and raises its top-level
// windows. Each desktop takes a request to move a window its own way; this
// is the one that the windows are handed once the main window is shown.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // The frame that the desktop draws around a top-level window, title bar
    // included, in the window's logical pixels: what a move places. Qt's, by
    // default.
    virtual QMargins frameMargins(const QWidget& window) const;
    // The frame that the desktop will draw around a top-level window not yet
    // shown, in its logical pixels, where the desktop tells that before the
    // window maps; empty where it does not.
    virtual QMargins frameBeforeShowing(const QWidget& window) const;
    // Calls changed each time the desktop tells of a new frame around the
    // window, for as long as the object returned lives; null where the
    // desktop never tells.
    virtual std::unique_ptr<QObject> watchFrame(const QWidget& window,
                                                std::function<void()> changed) const;
    // Puts the window's frame with its outer corner at a point of the screen,
    // in logical pixels.
    virtual void moveFrameTo(QWidget& window, QPoint corner) = 0;
    // Raises a shown window and gives it the focus; through Qt, by default.
    virtual void bringToFront(QWidget& window);

protected:
    // The frame, as it came from source; the diagnostics tell each new one.
    QMargins toldFrame(QMargins frame, const char* source) const;

private:
    mutable QMargins lastToldFrame_;
    mutable const char* lastFrameSource_ = nullptr;
};

// A frame in the display's pixels in the window's logical pixels, rounded
// out, so that a frame kept inside the screen is wholly inside.
QMargins inLogicalPixels(QMargins frame, const QWidget& window);

// Qt's own requests: off X11 on Linux, where a Wayland compositor of Qt's
// own decides where windows go, and on Qt's offscreen platform, where Qt
// does.
class QtWindowSystem final : public WindowSystem {
public:
    void moveFrameTo(QWidget& window, QPoint corner) override;
};

// The window system of the desktop that the game runs on: on Linux chosen
// from what the desktop tells of itself (desktoprecognition.h), on Windows
// Qt's own requests with the frame that Windows shows.
std::unique_ptr<WindowSystem> windowSystemOfThisDesktop();

} // namespace traven
