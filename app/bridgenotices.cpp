// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "bridgenotices.h"

#include <QLatin1String>
#include <QtGlobal>

#include <array>
#include <cstring>

namespace traven {
namespace {

// Puts a filter in front of whichever Qt message handler was installed before.
// holdBackBridgeNotices() installs it and stores the displaced handler; from then on the filter
// puts each message to isBridgeNotice(), drops a match and hands the rest on unchanged. Category
// and whole text must both match.
constexpr std::array<QLatin1String, 2> kNotices{
    QLatin1String(R"(AtSpiAdaptor::applicationInterface does not implement )"
                  R"("GetApplicationBusAddress" "/org/a11y/atspi/accessible/root")"),
    QLatin1String(R"(Subscription string not handled: "Window:Destroy:")")};

// The handler before this one: Qt's own, which writes to standard error,
// unless another was installed first. Qt hands back its own where none was.
QtMessageHandler previous = nullptr;

void passOnAllButBridgeNotices(QtMsgType type, const QMessageLogContext& context,
                               const QString& text)
{
    if (!isBridgeNotice(context.category, text))
        previous(type, context, text);
}

} // namespace

bool isBridgeNotice(const char* category, const QString& text)
{
    if (category == nullptr || std::strcmp(category, "qt.accessibility.atspi") != 0)
        return false;
    for (const QLatin1String notice : kNotices) {
        if (text == notice)
            return true;
    }
    return false;
}

void holdBackBridgeNotices()
{
    // A second call would store the filter as its own predecessor, and the next message passed on
    // would recurse without end.
    previous = qInstallMessageHandler(passOnAllButBridgeNotices);
}

} // namespace traven
