// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QMargins>
#include <QString>
#include <QStringList>

#include <functional>

namespace traven {

// What labwc's theme sets of the frame it draws around a window, which it
// tells an X11 client nothing of: labwc's own defaults, changed by the user's
// rc.xml (its theme and title fonts) and theme files (labwc-config(5),
// labwc-theme(5)).
struct LabwcTheme {
    // The theme that rc.xml names; empty for labwc's built-in one.
    QString name;
    int borderWidth = 1;
    int buttonHeight = 26;
    int titlebarPaddingHeight = 0;
    // The title bar's fonts, the focused window's and the others'.
    struct Font {
        QString family = QStringLiteral("sans");
        double points = 10;
        bool bold = false;
        bool italic = false;
    };
    Font activeWindowFont;
    Font inactiveWindowFont;
};

// Reads rc.xml's <theme>: its <name> and the fonts of the title bar's places.
void readLabwcRcXml(const QByteArray& xml, LabwcTheme& theme);
// Reads a themerc or themerc-override: "key: value" lines.
void readLabwcThemerc(const QByteArray& text, LabwcTheme& theme);

// Where labwc looks for its files, most important first: the XDG folders
// of configuration and of data, as Qt finds them from the environment, the
// themes in each data folder's themes/, and in ~/.themes after the user's.
struct LabwcPlaces {
    QStringList configDirs; // each holding labwc/rc.xml, labwc/themerc-override
    QStringList themeDirs;  // each holding NAME/labwc/themerc or NAME/openbox-3/themerc
};
LabwcPlaces labwcPlaces();

// The theme as labwc reads it from those places: of each file, the first
// place that labwc can open. A place that is not there, or that may not be
// read, is passed over; a folder, a pipe or a device there stands for an
// empty file; only a regular file is read, and nothing waits.
LabwcTheme readLabwcTheme(const LabwcPlaces& places);

// The frame around the client, in pixels: the border all round, and above
// the client the title bar, as tall as its tallest font or its buttons,
// with its padding above and below. fontHeight measures a font in pixels.
QMargins labwcFrame(const LabwcTheme& theme,
                    const std::function<int(const LabwcTheme::Font&)>& fontHeight);
// A font's height as labwc's text renderer lays it out, at 96 dpi.
int labwcFontHeight(const LabwcTheme::Font& font);

} // namespace traven
