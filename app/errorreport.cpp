// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "errorreport.h"

#include "translation.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace traven {

void reportRunTimeFailure(const QString& message)
{
    // Qt has no Greek translation of its own buttons: the report names its
    // one button itself.
    QMessageBox report(QMessageBox::Critical, QStringLiteral("TRAVEN"),
                       translate("ErrorReport", "Run-time error:\n%1").arg(message),
                       QMessageBox::NoButton);
    report.setDefaultButton(
        report.addButton(translate("ErrorReport", "OK"), QMessageBox::AcceptRole));
    report.exec();
    QCoreApplication::exit(kRunTimeFailureExitStatus);
}

} // namespace traven
