// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "playeroutput.h"

#include <windows.h>

namespace traven {
namespace {

// The handle that the program was started with: a file or a pipe that the
// caller redirected it to, or a console's. None where it was started from
// the desktop, or from a console that hands a GUI program nothing (cmd.exe
// hands nothing unless the output is redirected).
HANDLE handedHandle(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The console of the program that started this one, once asked for.
bool attachedToParentsConsole()
{
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    return attached;
}

bool writeTo(HANDLE handle, const QString& text)
{
    if (isConsole(handle)) {
        // A console takes UTF-16 whatever its code page.
        const std::wstring wide = text.toStdWString();
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) != 0;
    }
    const QByteArray bytes = text.toUtf8();
    DWORD written = 0;
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr) != 0;
}

} // namespace

void tellPlayer(PlayerStream stream, const QString& text)
{
    const DWORD which = stream == PlayerStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    if (const HANDLE handed = handedHandle(which); handed && writeTo(handed, text))
        return;
    if (attachedToParentsConsole()) {
        if (const HANDLE console = handedHandle(which); console && writeTo(console, text))
            return;
    }
    const std::wstring wide = text.trimmed().toStdWString();
    MessageBoxW(nullptr, wide.c_str(), L"TRAVEN",
                MB_OK | (stream == PlayerStream::Output ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace traven
