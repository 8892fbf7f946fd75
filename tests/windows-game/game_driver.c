// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

/* Plays the game on Windows as a player does, through the system's own
 * input, and checks what Windows shows of it:
 *
 *   game_driver TRAVEN.EXE CLICKS [FORM2.BMP]
 *
 * First the main window's client area must be its 1845 by 1680 twips at the
 * screen's density, as the game rounds them: a whole factor of 96 dpi, and
 * the twips in whole pixels at the rest. With CLICKS 0, that is all.
 *
 * It starts the game, finds its window "TRAVEN", and clicks the button's
 * middle CLICKS times with SendInput, each click once the window stands
 * still. After each, the window must have jumped, with its whole frame
 * (DwmGetWindowAttribute's bounds where the DWM gives them, GetWindowRect's
 * otherwise) inside the primary screen's work area. Then it waits until 30
 * seconds have passed since the first click and clicks once more: the result
 * window "Form2" must show, in front and active; with FORM2.BMP, its client
 * area as the screen shows it is written there, for form2_shows to read the
 * captions in (Qt's controls are no windows of their own, and wine's UI
 * Automation does not reach them). It closes both windows and
 * the game must end with status 0. Prints a line a step; exits 1 at the
 * first that fails. */
#include <dwmapi.h>
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

/* command1's middle within the main window's client area, at 96 dpi: the
 * button stands at 8, 8 and is 105 by 25 pixels. */
enum { kButtonX = 60, kButtonY = 20 };

struct found {
    DWORD process;
    const wchar_t* title;
    HWND window;
};

static BOOL CALLBACK match(HWND window, LPARAM data)
{
    struct found* wanted = (struct found*)data;
    DWORD process = 0;
    wchar_t title[64];
    GetWindowThreadProcessId(window, &process);
    if (process == wanted->process && IsWindowVisible(window) &&
        GetWindowTextW(window, title, 64) > 0 && wcscmp(title, wanted->title) == 0) {
        wanted->window = window;
        return FALSE;
    }
    return TRUE;
}

/* The process's visible top-level window of that title, waited for up to
 * timeout_ms; NULL if none came. */
static HWND window_of(DWORD process, const wchar_t* title, DWORD timeout_ms)
{
    const ULONGLONG until = GetTickCount64() + timeout_ms;
    do {
        struct found wanted = {process, title, NULL};
        EnumWindows(match, (LPARAM)&wanted);
        if (wanted.window)
            return wanted.window;
        Sleep(20);
    } while (GetTickCount64() < until);
    return NULL;
}

static RECT frame_of(HWND window)
{
    RECT frame;
    if (DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame) != S_OK)
        GetWindowRect(window, &frame);
    return frame;
}

static int same_rect(RECT a, RECT b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

/* The frame, once it has held for 100 ms. */
static RECT still_frame(HWND window)
{
    RECT frame = frame_of(window);
    for (int held = 0; held < 5;) {
        Sleep(20);
        const RECT now = frame_of(window);
        held = same_rect(now, frame) ? held + 1 : 0;
        frame = now;
    }
    return frame;
}

/* A click at the button's middle, the place carried in each event (in
 * Windows' absolute units, 0 to 65535 across the screen): a cursor moved on
 * its own may not have arrived when the press does. */
static void click_button(HWND window)
{
    POINT point = {kButtonX, kButtonY};
    ClientToScreen(window, &point);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input[2];
    ZeroMemory(input, sizeof input);
    for (int i = 0; i < 2; ++i) {
        input[i].type = INPUT_MOUSE;
        input[i].mi.dx = MulDiv(point.x, 65535, width - 1);
        input[i].mi.dy = MulDiv(point.y, 65535, height - 1);
        input[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    }
    input[0].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendInput(1, &input[0], sizeof(INPUT));
    Sleep(20); /* a quick player's click */
    SendInput(1, &input[1], sizeof(INPUT));
}

/* The window's client area as the screen shows it, as a 24-bit bitmap
 * file; 0 if it could not be written. */
static int write_client_area(HWND window, const wchar_t* path)
{
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    const int row = (width * 3 + 3) & ~3;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    SelectObject(memory, previous);

    BITMAPINFOHEADER info;
    ZeroMemory(&info, sizeof info);
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = (DWORD)(row * height);
    unsigned char* pixels = malloc(info.biSizeImage);
    int written = pixels && GetDIBits(memory, bitmap, 0, (UINT)height, pixels, (BITMAPINFO*)&info,
                                      DIB_RGB_COLORS) == height;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);

    BITMAPFILEHEADER file;
    ZeroMemory(&file, sizeof file);
    file.bfType = 0x4d42; /* "BM" */
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    FILE* out = written ? _wfopen(path, L"wb") : NULL;
    written = out && fwrite(&file, sizeof file, 1, out) == 1 &&
              fwrite(&info, sizeof info, 1, out) == 1 &&
              fwrite(pixels, info.biSizeImage, 1, out) == 1;
    if (out && fclose(out) != 0)
        written = 0;
    free(pixels);
    return written;
}

static int inside(RECT frame, RECT area)
{
    return frame.left >= area.left && frame.top >= area.top && frame.right <= area.right &&
           frame.bottom <= area.bottom;
}

/* The game, stopped where a step fails: wine's desktop lasts as long as
 * the programs on it. */
static HANDLE game_process;

/* Twips in the screen's pixels at dpi, as the game has Qt scale them. */
static int twips_to_pixels(int twips, int dpi)
{
    const int factor = dpi / 96 > 1 ? dpi / 96 : 1;
    return twips * (dpi / factor) / 1440 * factor;
}

static int fail(const char* what)
{
    printf("FAIL: %s\n", what);
    fflush(stdout);
    if (game_process)
        TerminateProcess(game_process, 1);
    return 1;
}

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: game_driver TRAVEN.EXE CLICKS [FORM2.BMP]\n");
        return 2;
    }
    const int clicks = _wtoi(argv[2]);
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION game;
    wchar_t command[MAX_PATH + 2];
    swprintf(command, MAX_PATH + 2, L"\"%ls\"", argv[1]);
    if (!CreateProcessW(argv[1], command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &game))
        return fail("the game did not start");
    game_process = game.hProcess;
    HWND form1 = window_of(game.dwProcessId, L"TRAVEN", 30000);
    if (!form1)
        return fail("no window TRAVEN");
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    printf("work area %ld,%ld %ldx%ld\n", area.left, area.top, area.right - area.left,
           area.bottom - area.top);
    fflush(stdout);

    RECT client;
    GetClientRect(form1, &client);
    const int dpi = (int)GetDpiForWindow(form1);
    printf("client area %ldx%ld at %d dpi\n", client.right, client.bottom, dpi);
    fflush(stdout);
    if (client.right != twips_to_pixels(1845, dpi) || client.bottom != twips_to_pixels(1680, dpi))
        return fail("the client area is not its twips at the screen's density");
    if (clicks == 0) {
        PostMessageW(form1, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(game.hProcess, 10000) != WAIT_OBJECT_0)
            return fail("the game did not end with its window");
        printf("the game ended with its last window, status 0\n");
        return 0;
    }

    /* As a player would: once the window is there, in front, and painted. */
    const ULONGLONG shown = GetTickCount64() + 10000;
    while (GetForegroundWindow() != form1 && GetTickCount64() < shown)
        Sleep(20);
    if (GetForegroundWindow() != form1)
        return fail("the window TRAVEN is not in front and active");
    Sleep(500);

    ULONGLONG first = 0;
    RECT frame = still_frame(form1);
    for (int i = 1; i <= clicks; ++i) {
        click_button(form1);
        if (i == 1)
            first = GetTickCount64();
        /* The jump, within 5 s on a busy machine, then the frame still. */
        const RECT before = frame;
        const ULONGLONG jumped_by = GetTickCount64() + 5000;
        while (same_rect(frame_of(form1), before) && GetTickCount64() < jumped_by)
            Sleep(5);
        frame = still_frame(form1);
        if (same_rect(frame, before)) {
            printf("click %d: the window stayed at %ld,%ld\n", i, frame.left, frame.top);
            return fail("a click without a jump");
        }
        if (!inside(frame, area)) {
            printf("click %d: frame %ld,%ld to %ld,%ld\n", i, frame.left, frame.top, frame.right,
                   frame.bottom);
            return fail("a frame outside the work area");
        }
    }
    printf("%d clicks, %d jumps, every frame inside the work area\n", clicks, clicks);

    if (window_of(game.dwProcessId, L"Form2", 0))
        return fail("the result window before 30 seconds");
    const ULONGLONG end = first + 31000;
    while (GetTickCount64() < end)
        Sleep(100);
    click_button(form1);
    HWND form2 = window_of(game.dwProcessId, L"Form2", 10000);
    if (!form2)
        return fail("no result window after 30 seconds");
    const ULONGLONG until = GetTickCount64() + 5000;
    while (GetForegroundWindow() != form2 && GetTickCount64() < until)
        Sleep(20);
    if (GetForegroundWindow() != form2)
        return fail("the result window is not in front and active");
    printf("the result window in front and active\n");
    if (argc == 4) {
        Sleep(500); /* painted */
        if (!write_client_area(form2, argv[3]))
            return fail("the result window's picture was not written");
        printf("the result window's client area written\n");
    }

    PostMessageW(form1, WM_CLOSE, 0, 0);
    Sleep(500);
    DWORD status = STILL_ACTIVE;
    if (GetExitCodeProcess(game.hProcess, &status) && status != STILL_ACTIVE)
        return fail("the game ended with the result window open");
    PostMessageW(form2, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(game.hProcess, 10000) != WAIT_OBJECT_0)
        return fail("the game did not end with its last window");
    GetExitCodeProcess(game.hProcess, &status);
    if (status != 0)
        return fail("the game ended with a status other than 0");
    printf("the game ended with its last window, status 0\n");
    return 0;
}
