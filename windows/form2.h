// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLabel;

namespace traven {

// The result window: "in 30 seconds you made", the count, "clicks".
class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    // In creation order.
    QLabel* const Label3;
    QLabel* const Label2;
    QLabel* const Label1;
};

} // namespace traven
