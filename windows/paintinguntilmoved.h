// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QWidget;

namespace traven {

// Holds a window's painting from the moment it asks to move until the
// window system reports it moved. The window manager moves the frame only
// once it has read the request, and a picture sent in between lands at the
// old place: a compositor may draw it there in a frame of its own, without
// the jump, and a screen without one shows it there. Where no report comes
// (a move to where the window stands), painting goes on after the longest
// hold.
class PaintingUntilMoved : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLongestHold{50};

    explicit PaintingUntilMoved(QWidget& window,
                                std::chrono::milliseconds longestHold = kLongestHold);

    void holdUntilMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    QWidget& window_;
    QTimer longest_;
};

} // namespace traven
