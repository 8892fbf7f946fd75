// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QPoint>

#include <memory>

class QWidget;

namespace traven {

class FrameMover;

// One message of sway's IPC (the i3 protocol): the magic "i3-ipc", the
// payload's length and the message type, both 32-bit in the machine's byte
// order, then the payload.
QByteArray swayMessage(quint32 type, const QByteArray& payload);

// sway's command that puts the outer corner of the container of the X11
// window with that id at a point of its layout.
QByteArray swayMoveCommand(quint64 x11WindowId, QPoint corner);

// A mover through sway, for a window on sway's XWayland: where SWAYSOCK names
// a socket that answers and Qt runs on X11. None elsewhere.
std::unique_ptr<FrameMover> swayMoverFor(QWidget& window);

} // namespace traven
