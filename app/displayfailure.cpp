// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "displayfailure.h"

#include "translation.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace traven {
namespace {

// Keeps Qt's messages back while the application object is made, and turns a fatal one into a
// single line about the display. DisplayOpening's constructor sets up the shared state behind
// current and installs keepOrFail, which fills the kept list. Its destructor puts the earlier
// handler back, replays the list in order and frees the state. describeDisplayFailure uses none of
// that state, so it also works with no DisplayOpening alive.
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
// Null except during a DisplayOpening's life; keepOrFail uses it unchecked, so only one may exist
// at a time.
Opening* current = nullptr;

bool startsWith(const std::string& text, const char* prefix)
{
    // Searching backwards from position 0 can match only at the start: "wayland-egl" starts with
    // "wayland".
    return text.rfind(prefix, 0) == 0;
}

void keepOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        current->kept.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // The fatal message is not searched: the missing plugin is looked for among the messages kept
    // before it.
    bool pluginMissing = false;
    for (const KeptMessage& message : current->kept)
        pluginMissing |=
            message.text.contains(QLatin1String("Could not find the Qt platform plugin"));
    const QByteArray line = describeDisplayFailure(current->request, pluginMissing).toUtf8();
    std::fprintf(stderr, "%s\n", line.constData());
    // _Exit runs no destructors and need not flush streams; the kept messages are dropped with it.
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

// The order of the tests matters: a platform "wayland" whose plugin is missing is reported as not
// installed, not as a display that cannot be opened.
QString describeDisplayFailure(const DisplayRequest& request, bool pluginMissing)
{
    const auto text = [](const char* source, const std::string& name = {}) {
        QString line = translate("DisplayFailure", source);
        // QString::arg() warns when the text has no %1.
        if (line.contains(QLatin1String("%1")))
            line = line.arg(QString::fromStdString(name));
        return QStringLiteral("traven: ") + line;
    };
    // Qt then tries its Wayland platform first and X11 second; the game
    // needs X11, and a Wayland session gives it through XWayland's DISPLAY.
    if (request.platform.empty() && request.x11Display.empty() && !request.waylandDisplay.empty())
        return text(
            QT_TRANSLATE_NOOP(
                "DisplayFailure",
                "this game runs on X11 or XWayland, and the Wayland session '%1' offers no X "
                "display (DISPLAY is not set); start XWayland for it, or name an X display "
                "with -display or DISPLAY (such as :0)"),
            request.waylandDisplay);
    if (pluginMissing)
        return text(QT_TRANSLATE_NOOP(
                        "DisplayFailure",
                        "the Qt platform '%1' is not installed; name one that is with -platform "
                        "or QT_QPA_PLATFORM, such as xcb for X11"),
                    request.platform);
    if (startsWith(request.platform, "wayland"))
        return text(
            QT_TRANSLATE_NOOP(
                "DisplayFailure",
                "cannot open the Wayland display '%1'; start traven from a desktop session, "
                "or name a display with WAYLAND_DISPLAY"),
            request.waylandDisplay.empty() ? std::string("wayland-0") : request.waylandDisplay);
    // "offscreen" ends here; an empty platform or "xcb" goes on to the X11 texts.
    if (!request.platform.empty() && !startsWith(request.platform, "xcb"))
        return text(QT_TRANSLATE_NOOP("DisplayFailure", "the Qt platform '%1' could not start"),
                    request.platform);
    if (request.x11Display.empty())
        return text(QT_TRANSLATE_NOOP(
            "DisplayFailure",
            "no display to open: DISPLAY is not set; start traven from a desktop "
            "session, or name an X display with -display or DISPLAY (such as :0)"));
    return text(
        QT_TRANSLATE_NOOP(
            "DisplayFailure",
            "cannot open the X display '%1'; check that it runs and that you may use it, or "
            "name another with -display or DISPLAY"),
        request.x11Display);
}

DisplayOpening::DisplayOpening(DisplayRequest request)
{
    // Set before the handler is installed, since a message may arrive at once.
    current = new Opening{std::move(request), nullptr, {}};
    current->previous = qInstallMessageHandler(keepOrFail);
}

DisplayOpening::~DisplayOpening()
{
    // Restored before the replay; otherwise keepOrFail could append to the list being walked.
    qInstallMessageHandler(current->previous);
    for (const KeptMessage& message : current->kept) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (current->previous)
            current->previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    // Freed last: the replay borrows each category's characters from it.
    delete current;
    current = nullptr;
}

} // namespace traven
