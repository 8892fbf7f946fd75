// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "swaywindowsystem.h"

#include "swayconnection.h"
#include "windowsystemlog.h"
#include "x11display.h"

namespace traven {
namespace {

// sway answers a command within milliseconds; a peer that takes this long
// is not one to wait for.
constexpr int kAnswerDeadlineMs = 1000;

} // namespace

// Asks sway for each move until sway fails, then turns to X11's requests for good. mover_ holds
// that choice: the first answer settles NotKnownYet as Sway or X11, a missed deadline or a closed
// socket leads to X11, and nothing leads back. moveFrameTo notes each window and corner before it
// picks the way, so that turnToX11 can repeat the latest move. Frames are asked of x11_ whichever
// way moves the window.
SwayWindowSystem::SwayWindowSystem(std::unique_ptr<WindowSystem> x11,
                                   std::unique_ptr<SwayConnection> sway)
    : x11_(std::move(x11)), sway_(std::move(sway))
{
    answerDeadline_.setSingleShot(true);
    answerDeadline_.setInterval(kAnswerDeadlineMs);
    QObject::connect(&answerDeadline_, &QTimer::timeout, &answerDeadline_,
                     [this] { turnToX11("sway did not answer the move within its deadline"); });
    QObject::connect(sway_.get(), &SwayConnection::moveAnswered, sway_.get(),
                     [this](bool moved) { answered(moved); });
    QObject::connect(sway_.get(), &SwayConnection::closed, sway_.get(),
                     [this] { turnToX11("sway's socket closed"); });
}

SwayWindowSystem::~SwayWindowSystem() = default;

QMargins SwayWindowSystem::frameMargins(const QWidget& window) const
{
    return x11_->frameMargins(window);
}

QMargins SwayWindowSystem::frameBeforeShowing(const QWidget& window) const
{
    return x11_->frameBeforeShowing(window);
}

std::unique_ptr<QObject> SwayWindowSystem::watchFrame(const QWidget& window,
                                                      std::function<void()> changed) const
{
    return x11_->watchFrame(window, std::move(changed));
}

void SwayWindowSystem::moveFrameTo(QWidget& window, QPoint corner)
{
    lastMoved_ = &window;
    lastCorner_ = corner;
    if (mover_ == Mover::X11) {
        x11_->moveFrameTo(window, corner);
        return;
    }
    sway_->moveWindow(window.winId(), inDisplayPixels(corner, window));
    // A running deadline is not started afresh: with moves at 0, 300 and 600 ms and no answer, it
    // still ends at 1000 ms.
    if (mover_ == Mover::NotKnownYet && !answerDeadline_.isActive())
        answerDeadline_.start();
}

void SwayWindowSystem::bringToFront(QWidget& window)
{
    x11_->bringToFront(window);
    if (mover_ != Mover::X11)
        sway_->focusWindow(window.winId());
}

void SwayWindowSystem::answered(bool moved)
{
    // Only the first answer chooses. Once sway has moved a window, a later refusal changes
    // nothing, and an answer that comes after the deadline is dropped.
    if (mover_ != Mover::NotKnownYet)
        return;
    answerDeadline_.stop();
    if (moved) {
        mover_ = Mover::Sway;
        qCDebug(windowSystemLog) << "sway moved the window: sway moves it from now on";
    } else {
        turnToX11("sway answered that it did not move the window");
    }
}

void SwayWindowSystem::turnToX11(const char* why)
{
    if (mover_ == Mover::X11)
        return;
    qCDebug(windowSystemLog).nospace() << why << ": X11's requests move the window from now on";
    mover_ = Mover::X11;
    answerDeadline_.stop();
    // Null where no move was asked yet, or where the window has since been destroyed, which
    // QPointer notices.
    if (lastMoved_)
        x11_->moveFrameTo(*lastMoved_, lastCorner_);
}

} // namespace traven
