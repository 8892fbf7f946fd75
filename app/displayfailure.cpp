// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "displayfailure.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace traven {
namespace {

struct KeptMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// The state of the one DisplayOpening; Qt's message handler is a plain
// function.
struct Opening {
    DisplayRequest request;
    QtMessageHandler previous = nullptr;
    std::vector<KeptMessage> kept;
};
Opening* current = nullptr;

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

void keepOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        current->kept.push_back({type, context.category ? context.category : "", text});
        return;
    }
    bool pluginMissing = false;
    for (const KeptMessage& message : current->kept)
        pluginMissing |=
            message.text.contains(QLatin1String("Could not find the Qt platform plugin"));
    const std::string line = describeDisplayFailure(current->request, pluginMissing);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // Qt would abort once this returns.
    std::_Exit(kNoDisplayExitStatus);
}

} // namespace

bool namesADisplay(const DisplayRequest& request)
{
    return !request.platform.empty() || !request.x11Display.empty() ||
           !request.waylandDisplay.empty();
}

std::string describeDisplayFailure(const DisplayRequest& request, bool pluginMissing)
{
    // Qt then tries its Wayland platform first and X11 second; the game
    // needs X11, and a Wayland session gives it through XWayland's DISPLAY.
    if (request.platform.empty() && request.x11Display.empty() && !request.waylandDisplay.empty())
        return "traven: this game runs on X11 or XWayland, and the Wayland session '" +
               request.waylandDisplay +
               "' offers no X display (DISPLAY is not set); start XWayland for it, or name an "
               "X display with -display or DISPLAY (such as :0)";
    if (pluginMissing)
        return "traven: the Qt platform '" + request.platform +
               "' is not installed; -platform and QT_QPA_PLATFORM take one that is, such as "
               "xcb for X11";
    if (startsWith(request.platform, "wayland"))
        return "traven: cannot open the Wayland display '" +
               (request.waylandDisplay.empty() ? std::string("wayland-0")
                                               : request.waylandDisplay) +
               "'; start traven from a desktop session, or name a display with WAYLAND_DISPLAY";
    if (!request.platform.empty() && !startsWith(request.platform, "xcb"))
        return "traven: the Qt platform '" + request.platform + "' could not start";
    if (request.x11Display.empty())
        return "traven: no display to open: DISPLAY is not set; start traven from a desktop "
               "session, or name an X display with -display or DISPLAY (such as :0)";
    return "traven: cannot open the X display '" + request.x11Display +
           "'; check that it runs and that you may use it, or name another with -display or "
           "DISPLAY";
}

DisplayOpening::DisplayOpening(DisplayRequest request)
{
    current = new Opening{std::move(request), nullptr, {}};
    current->previous = qInstallMessageHandler(keepOrFail);
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(current->previous);
    for (const KeptMessage& message : current->kept) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (current->previous)
            current->previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    delete current;
    current = nullptr;
}

} // namespace traven
