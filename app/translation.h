// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace traven {

// The program's own texts around the game (its help, its errors, the
// run-time error report) in the user's language: Greek where the locale's
// languages ask for it, English, as written, otherwise. The window captions
// are the game itself and are never translated.
//
// Loads the translation for QLocale::system()'s languages. It is needed
// before the application object exists, for --help and the display's
// failure, so it is read here rather than by QCoreApplication.
void loadTranslation();

// Hands the loaded translation to the application once it exists, so that
// QCoreApplication::translate() finds it too.
void installTranslation();

// The translation of source in context, or source itself, as
// QCoreApplication::translate() gives it, before the application exists too.
QString translate(const char* context, const char* source);

} // namespace traven
