// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "command1binding.h"

#include "command1_click.h"
#include "failure.h"
#include "form1.h"
#include "paintinguntilmoved.h"
#include "qtgameplatform.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace traven {
namespace {

// The failure's report in the player's language.
QString reportText(const RunTimeFailure& failure)
{
    QString text = QCoreApplication::translate("RunTimeFailure", failure.report());
    if (text.contains(QLatin1String("%1")))
        text = text.arg(QString::fromStdString(failure.detail()));
    return text;
}

} // namespace

void bindCommand1(Form1& form1, QtGamePlatform& platform, FailureReport report)
{
    // The button's release and the new count are painted once the window
    // stands at its new place: the jump is in the first frame drawn after the
    // click.
    auto* painting = new PaintingUntilMoved(form1);
    QObject::connect(form1.command1, &Command1Button::activated, &form1,
                     [&platform, painting, report = std::move(report)] {
                         // No exception may cross the event loop.
                         std::optional<QString> failure;
                         try {
                             Command1_Click(platform);
                         } catch (const RunTimeFailure& error) {
                             failure = reportText(error);
                         } catch (const std::exception& error) {
                             failure = QString::fromLocal8Bit(error.what());
                         }
                         // The jump happens also when the click failed after asking for it.
                         if (platform.commitMove())
                             painting->holdUntilMoved();
                         if (failure)
                             report(*failure);
                     });
}

} // namespace traven
