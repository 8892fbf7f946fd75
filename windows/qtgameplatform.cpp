// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "qtgameplatform.h"

#include "accessiblewindows.h"
#include "failure.h"
#include "form1.h"
#include "form2.h"
#include "frameplacement.h"
#include "gamelog.h"
#include "twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace traven {

Q_LOGGING_CATEGORY(gameLog, "traven.game", QtWarningMsg)

namespace {

// The monitor the desktop treats as the main one; the moves measure from its
// top-left corner.
QScreen& primaryMonitor()
{
    return *QGuiApplication::primaryScreen();
}

// How often, and how many times, the frame of the window just opened is
// looked for where the desktop did not tell it before: a desktop that draws
// none (i3) never tells of one.
constexpr int kFrameLookIntervalMs = 20;
constexpr int kFrameLooks = 100;

} // namespace

QtGamePlatform::QtGamePlatform(Form1& form1, Form2Instance& form2) : form1_(form1), form2_(form2) {}

Form2& QtGamePlatform::existingForm2() const
{
    Form2* form2 = form2_.current();
    if (form2 == nullptr)
        throw RunTimeFailure(
            QT_TRANSLATE_NOOP("RunTimeFailure", "Object required: the result window is not open"));
    return *form2;
}

std::string QtGamePlatform::caption(Caption which) const
{
    switch (which) {
    case Caption::Form1_command1:
        return form1_.command1->text().toStdString();
    case Caption::Form1_Label1:
        return form1_.Label1->text().toStdString();
    case Caption::Form1_Label2:
        return form1_.Label2->text().toStdString();
    case Caption::Form2_Label2:
        return existingForm2().Label2->text().toStdString();
    }
    return {};
}

void QtGamePlatform::setCaption(Caption which, const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    switch (which) {
    case Caption::Form1_command1:
        form1_.command1->setText(caption);
        break;
    case Caption::Form1_Label1:
        form1_.Label1->setText(caption);
        break;
    case Caption::Form1_Label2:
        form1_.Label2->setText(caption);
        break;
    case Caption::Form2_Label2:
        existingForm2().Label2->setText(caption);
        announceResult(existingForm2());
        break;
    }
}

QPoint QtGamePlatform::frameOffset(const QMargins& frame) const
{
    return form1_.geometry().topLeft() - QPoint(frame.left(), frame.top()) -
           primaryMonitor().geometry().topLeft();
}

QPoint QtGamePlatform::placedOnMonitor(QPoint offset, const QMargins& frame) const
{
    const QScreen& monitor = primaryMonitor();
    return placeFrame(offset, form1_.size().grownBy(frame), monitor.geometry(),
                      monitor.availableGeometry());
}

QPoint& QtGamePlatform::pendingMove()
{
    // Left and Top are those of the frame's outer corner, from the primary
    // monitor's top-left corner.
    if (!pendingMove_) {
        const QMargins frame = windowSystem_->frameMargins(form1_);
        pendingMove_ = PendingMove{frameOffset(frame), frame};
    }
    return pendingMove_->offset;
}

void QtGamePlatform::useWindowSystem(WindowSystem& windowSystem)
{
    windowSystem_ = &windowSystem;
    // Where the desktop tells the frame before the window shows, the window
    // is first shown with that frame inside; a frame that the desktop
    // changes before the first jump is kept inside as well.
    if (const QMargins frame = windowSystem.frameBeforeShowing(form1_); !frame.isNull()) {
        const QPoint kept = placedOnMonitor(frameOffset(frame), frame);
        form1_.setGeometry(QRect(kept + QPoint(frame.left(), frame.top()), form1_.size()));
        frameWatch_ = windowSystem.watchFrame(form1_, [this, frame] {
            if (!jumped_ && windowSystem_->frameMargins(form1_) != frame)
                keepOpeningFrameInside();
        });
        return;
    }
    // Otherwise the frame is looked for until the desktop has drawn one.
    auto* look = new QTimer(&form1_);
    look->setInterval(kFrameLookIntervalMs);
    QObject::connect(look, &QTimer::timeout, &form1_, [this, look, looks = 0]() mutable {
        if (jumped_ || keepOpeningFrameInside() || ++looks == kFrameLooks)
            look->deleteLater();
    });
    look->start();
}

bool QtGamePlatform::keepOpeningFrameInside()
{
    const QMargins frame = windowSystem_->frameMargins(form1_);
    if (frame.isNull())
        return false;
    const QPoint offset = frameOffset(frame);
    const QPoint kept = placedOnMonitor(offset, frame);
    if (kept != primaryMonitor().geometry().topLeft() + offset)
        windowSystem_->moveFrameTo(form1_, kept);
    return true;
}

void QtGamePlatform::setLeft(float twips)
{
    pendingMove().setX(twipsToPixels(twips, form1_.logicalDpiX()));
}

void QtGamePlatform::setTop(float twips)
{
    pendingMove().setY(twipsToPixels(twips, form1_.logicalDpiY()));
}

bool QtGamePlatform::commitMove()
{
    if (!pendingMove_)
        return false;
    const PendingMove move = *std::exchange(pendingMove_, std::nullopt);
    jumped_ = true;
    const QPoint corner = placedOnMonitor(move.offset, move.frame);
    const QScreen& monitor = primaryMonitor();
    qCDebug(gameLog).nospace() << "jump: asked " << move.offset.x() << ", " << move.offset.y()
                               << " from the corner of the primary screen " << monitor.name() << " "
                               << monitor.geometry() << ", available "
                               << monitor.availableGeometry() << "; frame " << move.frame.left()
                               << ", " << move.frame.top() << ", " << move.frame.right() << ", "
                               << move.frame.bottom()
                               << " (left, top, right, bottom); the frame's corner to "
                               << corner.x() << ", " << corner.y() << " (logical pixels)";
    windowSystem_->moveFrameTo(form1_, corner);
    return true;
}

void QtGamePlatform::showForm2()
{
    form2_.show();
}

float QtGamePlatform::timeOfDay()
{
    return clock_.timeOfDay();
}

void QtGamePlatform::reseedRandom(float seed)
{
    random_.reseed(seed);
}

float QtGamePlatform::nextRandom()
{
    return random_.next();
}

} // namespace traven
