// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "errorreport.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace traven {

void reportRunTimeFailure(const std::string& message)
{
    QMessageBox::critical(
        nullptr, QStringLiteral("TRAVEN"),
        QStringLiteral("Run-time error:\n%1").arg(QString::fromStdString(message)));
    QCoreApplication::exit(kRunTimeFailureExitStatus);
}

} // namespace traven
