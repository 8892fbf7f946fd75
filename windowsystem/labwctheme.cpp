// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "labwctheme.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QXmlStreamReader>

#include <algorithm>

namespace traven {
namespace {

// Larger sizes are not a theme's but a broken file's: the frame is clamped
// so that a window with it still fits a small screen.
constexpr int kLargestSize = 200;
constexpr double kLargestPoints = 200;

void readSize(const QByteArray& value, int& size)
{
    bool ok = false;
    const qlonglong read = value.trimmed().toLongLong(&ok);
    if (ok && read >= 0)
        size = static_cast<int>(std::min<qlonglong>(read, kLargestSize));
}

void readFont(QXmlStreamReader& xml, LabwcTheme::Font& font)
{
    while (xml.readNextStartElement()) {
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        if (xml.name() == QLatin1String("name") && !text.isEmpty()) {
            font.family = text;
        } else if (xml.name() == QLatin1String("size")) {
            bool ok = false;
            const double points = text.toDouble(&ok);
            if (ok && points > 0)
                font.points = std::min(points, kLargestPoints);
        } else if (xml.name() == QLatin1String("weight")) {
            font.bold = text.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0;
        } else if (xml.name() == QLatin1String("slant")) {
            font.italic = text.compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0 ||
                          text.compare(QLatin1String("oblique"), Qt::CaseInsensitive) == 0;
        }
    }
}

void readThemeElement(QXmlStreamReader& xml, LabwcTheme& theme)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name")) {
            theme.name = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (xml.name() == QLatin1String("font")) {
            // A font without a place is every place's; one read later
            // overrides one read earlier, as in labwc.
            const QString place = xml.attributes().value(QLatin1String("place")).toString();
            LabwcTheme::Font font = place == QLatin1String("InactiveWindow")
                                        ? theme.inactiveWindowFont
                                        : theme.activeWindowFont;
            readFont(xml, font);
            if (place.isEmpty() || place == QLatin1String("ActiveWindow"))
                theme.activeWindowFont = font;
            if (place.isEmpty() || place == QLatin1String("InactiveWindow"))
                theme.inactiveWindowFont = font;
        } else {
            xml.skipCurrentElement();
        }
    }
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Far beyond any real configuration: a larger file is not read past it.
    constexpr qint64 kLargestFile = 1 << 20;
    return file.read(kLargestFile);
}

// The folders of an XDG variable's value: only absolute paths count, as
// every XDG-aware program reads them; fallback where there is none.
QStringList splitDirs(const QByteArray& value, const QStringList& fallback)
{
    QStringList dirs;
    for (const QByteArray& dir : value.split(':')) {
        if (dir.startsWith('/'))
            dirs << QString::fromLocal8Bit(dir);
    }
    return dirs.isEmpty() ? fallback : dirs;
}

// The one folder of an XDG variable such as XDG_CONFIG_HOME, or fallback
// where it is unset or relative.
QString homeDir(const QByteArray& value, const QString& fallback)
{
    return value.startsWith('/') ? QString::fromLocal8Bit(value) : fallback;
}

} // namespace

void readLabwcRcXml(const QByteArray& text, LabwcTheme& theme)
{
    // The root's name is labwc_config, or openbox_config in files carried
    // over from openbox; labwc reads either.
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement())
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("theme"))
            readThemeElement(xml, theme);
        else
            xml.skipCurrentElement();
    }
}

void readLabwcThemerc(const QByteArray& text, LabwcTheme& theme)
{
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (line.trimmed().startsWith('#') || colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1);
        if (key == "border.width")
            readSize(value, theme.borderWidth);
        else if (key == "window.button.height")
            readSize(value, theme.buttonHeight);
        else if (key == "window.titlebar.padding.height")
            readSize(value, theme.titlebarPaddingHeight);
    }
}

LabwcPlaces labwcPlaces(const std::function<QByteArray(const char*)>& environment)
{
    const QString home = QString::fromLocal8Bit(environment("HOME"));
    LabwcPlaces places;
    places.configDirs << homeDir(environment("XDG_CONFIG_HOME"), home + QLatin1String("/.config"));
    places.configDirs << splitDirs(environment("XDG_CONFIG_DIRS"), {QStringLiteral("/etc/xdg")});
    places.themeDirs << homeDir(environment("XDG_DATA_HOME"),
                                home + QLatin1String("/.local/share")) +
                            QLatin1String("/themes");
    places.themeDirs << home + QLatin1String("/.themes");
    for (const QString& dir :
         splitDirs(environment("XDG_DATA_DIRS"),
                   {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}))
        places.themeDirs << dir + QLatin1String("/themes");
    return places;
}

LabwcTheme readLabwcTheme(const LabwcPlaces& places)
{
    LabwcTheme theme;
    // The first config folder that has a file is the one read.
    auto firstInConfig = [&places](const char* name) {
        for (const QString& dir : places.configDirs) {
            const QString path = dir + QLatin1String("/labwc/") + QLatin1String(name);
            if (QFile::exists(path))
                return readFile(path);
        }
        return QByteArray();
    };
    readLabwcRcXml(firstInConfig("rc.xml"), theme);
    // A name that could climb out of the themes' folders names no theme.
    if (!theme.name.isEmpty() && !theme.name.contains(QLatin1Char('/')) &&
        theme.name != QLatin1String("..")) {
        for (const QString& dir : places.themeDirs) {
            const QString path =
                dir + QLatin1Char('/') + theme.name + QLatin1String("/labwc/themerc");
            if (QFile::exists(path)) {
                readLabwcThemerc(readFile(path), theme);
                break;
            }
        }
    }
    readLabwcThemerc(firstInConfig("themerc-override"), theme);
    return theme;
}

QMargins labwcFrame(const LabwcTheme& theme,
                    const std::function<int(const LabwcTheme::Font&)>& fontHeight)
{
    const int text =
        std::max(fontHeight(theme.activeWindowFont), fontHeight(theme.inactiveWindowFont));
    const int titleBar = std::max(text, theme.buttonHeight) + 2 * theme.titlebarPaddingHeight;
    const int border = theme.borderWidth;
    return QMargins(border, border + std::min(titleBar, kLargestSize), border, border);
}

int labwcFontHeight(const LabwcTheme::Font& font)
{
    // labwc lays its text out at 96 dpi, whatever the screen's.
    QFont measured(font.family);
    measured.setPixelSize(std::max(1, qRound(font.points * 96.0 / 72.0)));
    measured.setBold(font.bold);
    measured.setItalic(font.italic);
    return QFontMetrics(measured).height();
}

} // namespace traven
