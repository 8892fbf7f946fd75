// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "labwctheme.h"

#include "windowsystemlog.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace traven {
namespace {

// Larger sizes are not a theme's but a broken file's: each size, and the
// title bar, is cut down to this.
constexpr int kLargestSize = 200;
constexpr double kLargestPoints = 200;

void readSize(const QByteArray& value, int& size)
{
    bool ok = false;
    const qlonglong read = value.trimmed().toLongLong(&ok);
    if (ok && read >= 0)
        size = static_cast<int>(std::min<qlonglong>(read, kLargestSize));
}

// Sets what one of a <font>'s elements names, on each of the fonts of its
// place; labwc sets a font's name, size, slant and weight each on its own,
// so a later <font> that names only some of them changes only those.
void readFontElement(QXmlStreamReader& xml, const QList<LabwcTheme::Font*>& fonts)
{
    const QString element = xml.name().toString();
    const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    for (LabwcTheme::Font* font : fonts) {
        if (element == QLatin1String("name") && !text.isEmpty()) {
            font->family = text;
        } else if (element == QLatin1String("size")) {
            bool ok = false;
            const double points = text.toDouble(&ok);
            if (ok && points > 0)
                font->points = std::min(points, kLargestPoints);
        } else if (element == QLatin1String("weight")) {
            font->bold = text.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0;
        } else if (element == QLatin1String("slant")) {
            font->italic = text.compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0 ||
                           text.compare(QLatin1String("oblique"), Qt::CaseInsensitive) == 0;
        }
    }
}

// The title bar's fonts that a <font place="..."> sets: without a place,
// every place's; a place of menus or pop-ups, none of the title's.
QList<LabwcTheme::Font*> fontsOfPlace(QStringView place, LabwcTheme& theme)
{
    if (place.isEmpty())
        return {&theme.activeWindowFont, &theme.inactiveWindowFont};
    if (place.compare(QLatin1String("ActiveWindow"), Qt::CaseInsensitive) == 0)
        return {&theme.activeWindowFont};
    if (place.compare(QLatin1String("InactiveWindow"), Qt::CaseInsensitive) == 0)
        return {&theme.inactiveWindowFont};
    return {};
}

void readThemeElement(QXmlStreamReader& xml, LabwcTheme& theme)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name")) {
            theme.name = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (xml.name() == QLatin1String("font")) {
            const QList<LabwcTheme::Font*> fonts =
                fontsOfPlace(xml.attributes().value(QLatin1String("place")), theme);
            while (xml.readNextStartElement())
                readFontElement(xml, fonts);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// What labwc makes of one of the places it looks for a file at: nothing
// there, or nothing it may read (it goes on to the next place); a file it
// reads; or something else that it opens and reads nothing of, a folder or
// a device, which ends its search as an empty file would.
struct PlaceRead {
    bool found = false;
    QByteArray text;
};

PlaceRead readPlace(const QString& path)
{
    // Never blocks: a named pipe opens at once without a writer, and only a
    // regular file is read. labwc would wait at a pipe; the game does not.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    PlaceRead read{true, {}};
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // Far beyond any real configuration: a larger file is not read past it.
        constexpr qint64 kLargestFile = 1 << 20;
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly))
            read.text = file.read(kLargestFile);
    }
    ::close(fd);
    return read;
}

// The text of the first of the places that labwc would read, or none.
QByteArray readFirst(const QStringList& paths)
{
    for (const QString& path : paths) {
        PlaceRead read = readPlace(path);
        if (read.found) {
            qCDebug(windowSystemLog) << "labwc's file read:" << path << read.text.size() << "bytes";
            return read.text;
        }
    }
    qCDebug(windowSystemLog) << "labwc's file is at none of" << paths;
    return {};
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

LabwcPlaces labwcPlaces()
{
    // Only absolute paths count, as for every XDG-aware program: Qt 6.4
    // keeps relative ones, which would be read from the game's working
    // folder.
    const auto absolute = [](QStandardPaths::StandardLocation type) {
        QStringList dirs = QStandardPaths::standardLocations(type);
        dirs.removeIf([](const QString& dir) { return QDir::isRelativePath(dir); });
        return dirs;
    };
    LabwcPlaces places;
    places.configDirs = absolute(QStandardPaths::GenericConfigLocation);
    for (const QString& dir : absolute(QStandardPaths::GenericDataLocation)) {
        places.themeDirs << dir + QLatin1String("/themes");
        // The old place of a user's themes, right after the user's own
        // data folder.
        if (places.themeDirs.size() == 1)
            places.themeDirs << QDir::homePath() + QLatin1String("/.themes");
    }
    return places;
}

LabwcTheme readLabwcTheme(const LabwcPlaces& places)
{
    LabwcTheme theme;
    const auto inConfig = [&places](const char* name) {
        QStringList paths;
        for (const QString& dir : places.configDirs)
            paths << dir + QLatin1String("/labwc/") + QLatin1String(name);
        return paths;
    };
    readLabwcRcXml(readFirst(inConfig("rc.xml")), theme);
    if (!theme.name.isEmpty()) {
        // The name goes into the path as it is, as labwc puts it there: a
        // name such as "." or ".." finds what that path reaches.
        QStringList paths;
        for (const QString& dir : places.themeDirs) {
            const QString themeDir = dir + QLatin1Char('/') + theme.name;
            paths << themeDir + QLatin1String("/labwc/themerc")
                  << themeDir + QLatin1String("/openbox-3/themerc");
        }
        readLabwcThemerc(readFirst(paths), theme);
    }
    readLabwcThemerc(readFirst(inConfig("themerc-override")), theme);
    qCDebug(windowSystemLog).nospace()
        << "labwc's theme " << (theme.name.isEmpty() ? QStringLiteral("(built in)") : theme.name)
        << ": border.width " << theme.borderWidth << ", window.button.height " << theme.buttonHeight
        << ", window.titlebar.padding.height " << theme.titlebarPaddingHeight << ", title fonts "
        << theme.activeWindowFont.family << ' ' << theme.activeWindowFont.points << " and "
        << theme.inactiveWindowFont.family << ' ' << theme.inactiveWindowFont.points;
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
