// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

/* Clicks a window's button through XTest, as fast as the window follows, and
 * times each click from the button release to the X server's report that the
 * window's frame moved (ConfigureNotify).
 *
 *   click_driver WINDOW X Y CLICKS [HOLD_US]
 *
 * WINDOW is the client window's id, X Y the button's place in its client
 * area, HOLD_US how long the button stays down (a player's click lasts some
 * tens of milliseconds; 0 clicks as fast as XTest sends). Prints one line per
 * click: the latency in microseconds. */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now_us(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

static Window frame_of(Display* display, Window window)
{
    for (;;) {
        Window root, parent, *children;
        unsigned int count;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            exit(3);
        if (children)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
}

static void client_origin(Display* display, Window window, int* x, int* y)
{
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, x, y, &child);
}

/* Waits for the next ConfigureNotify of the frame; 0 on time-out. */
static int wait_configure(Display* display, Window frame, double timeout_us)
{
    const double deadline = now_us() + timeout_us;
    XEvent event;
    while (now_us() < deadline) {
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (event.type == ConfigureNotify && event.xconfigure.window == frame)
                return 1;
        }
        struct timespec pause = {0, 20000};
        nanosleep(&pause, NULL);
    }
    return 0;
}

int main(int argc, char* argv[])
{
    if (argc != 5 && argc != 6) {
        fprintf(stderr, "usage: %s WINDOW X Y CLICKS [HOLD_US]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL)
        return 1;
    const Window window = strtoul(argv[1], NULL, 0);
    const int button_x = atoi(argv[2]);
    const int button_y = atoi(argv[3]);
    const int clicks = atoi(argv[4]);
    const long hold_us = argc == 6 ? atol(argv[5]) : 0;
    const Window frame = frame_of(display, window);
    XSelectInput(display, frame, StructureNotifyMask);
    XSync(display, False);

    for (int i = 0; i < clicks; ++i) {
        int x, y;
        client_origin(display, window, &x, &y);
        XTestFakeMotionEvent(display, -1, x + button_x, y + button_y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XSync(display, False);
        if (hold_us > 0) {
            struct timespec hold = {hold_us / 1000000, (hold_us % 1000000) * 1000};
            nanosleep(&hold, NULL);
        }
        XEvent event;
        while (XPending(display))
            XNextEvent(display, &event);
        const double released = now_us();
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        if (!wait_configure(display, frame, 2e6)) {
            fprintf(stderr, "click %d: the window did not move\n", i + 1);
            return 4;
        }
        printf("%.1f\n", now_us() - released);
        /* The move may come in more than one step: let it finish. */
        while (wait_configure(display, frame, 3000))
            ;
    }
    XCloseDisplay(display);
    return 0;
}
