// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace traven {
namespace {

QTranslator& translator()
{
    static QTranslator loaded;
    return loaded;
}

} // namespace

void loadTranslation()
{
    // The build compiles each .ts of app/translations into the program's
    // resources, under :/i18n; a language without a file stays English.
    (void)translator().load(QLocale::system(), QStringLiteral("traven"), QStringLiteral("_"),
                            QStringLiteral(":/i18n"));
}

void installTranslation()
{
    if (!translator().isEmpty())
        QCoreApplication::installTranslator(&translator());
}

QString translate(const char* context, const char* source)
{
    const QString translated = translator().translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace traven
