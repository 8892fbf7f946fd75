// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

/* The floor for click-to-move latency: a plain Xlib window of the main
 * window's size that moves to a random place in the same area at every
 * button release, and nothing else.
 *
 *     bare_xlib                the window, green, and its moves
 *     bare_xlib --press-look   also a darker square while the button is down,
 *                              drawn at the press and cleared at the release
 *                              as a push button shows itself pressed */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char* argv[])
{
    const int press_look = argc > 1 && strcmp(argv[1], "--press-look") == 0;
    Display* display = XOpenDisplay(NULL);
    if (display == NULL)
        return 1;
    const int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 317, 270, 123, 112, 0,
                                        0, 0x00FF00);
    XStoreName(display, window, "bare");
    XSizeHints hints = {0};
    hints.flags = PPosition | PSize | PWinGravity;
    hints.x = 317;
    hints.y = 270;
    hints.width = 123;
    hints.height = 112;
    hints.win_gravity = NorthWestGravity;
    XSetWMNormalHints(display, window, &hints);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XSelectInput(display, window, ButtonPressMask | ButtonReleaseMask);
    XMapWindow(display, window);

    srand(12345);
    GC pressed = XCreateGC(display, window, 0, NULL);
    XSetForeground(display, pressed, 0x007F00);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonPress && press_look) {
            XFillRectangle(display, window, pressed, 8, 8, 105, 25);
            XFlush(display);
        } else if (event.type == ButtonRelease) {
            XMoveWindow(display, window, rand() % 534, rand() % 401);
            if (press_look)
                XClearArea(display, window, 8, 8, 105, 25, False);
            XFlush(display);
        } else if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == deleteWindow) {
            break;
        }
    }
    XCloseDisplay(display);
    return 0;
}
