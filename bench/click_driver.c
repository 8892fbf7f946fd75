// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

/* Clicks a window's button through XTest, as fast as the window follows, and
 * times each click from the button release to the X server's report that the
 * window's frame moved (ConfigureNotify).
 *
 *   click_driver [--screen FRAMEBUFFER] WINDOW X Y CLICKS [HOLD_US[-MOST_US]]
 *
 * WINDOW is the client window's id, X Y the button's place in its client
 * area, HOLD_US how long the button stays down (a player's click lasts some
 * tens of milliseconds; 0 clicks as fast as XTest sends); with MOST_US, a
 * time drawn anew for each click between the two, as a player's clicks
 * differ. Prints one line per click: the latency in microseconds.
 *
 * With --screen, FRAMEBUFFER is the screen that Xvfb keeps in a file
 * (Xvfb -fbdir DIR: DIR/Xvfb_screen0), and each line has a second figure:
 * the time from the release to the first reading of that screen that shows
 * the window at its new place, what a player would see (-1 where the jump
 * cannot be told on the screen, the new place over the old; a million or
 * more where a second passed without it). The screen is
 * read at a pixel of the window's own colour, taken before the first click,
 * that the old place did not cover. A third figure tells of a frame lost:
 * the time at which the screen showed the button released at the old place,
 * before the jump (-1 where it did not; -2 where the button looked the same
 * pressed, so that the screen cannot tell). The next press then waits until
 * the button at its new place has looked the same for more than a frame:
 * a player aims at a window that the screen shows, and a press within a
 * frame of the last drawing waits for a compositor's next frame.
 *
 * With --space, each click is a press of the space bar on the window, which
 * has the keyboard focus, held HOLD_US, in place of the mouse button (X Y
 * are not used), and each line has two figures: the time from the key's
 * press to the move, and from its release, when the button is activated, to
 * the move. */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

/* Whether a ConfigureNotify of the frame has come, without waiting; its
 * place then in *moved. */
static int take_configure(Display* display, Window frame, XConfigureEvent* moved)
{
    XEvent event;
    while (XPending(display)) {
        XNextEvent(display, &event);
        if (event.type == ConfigureNotify && event.xconfigure.window == frame) {
            *moved = event.xconfigure;
            return 1;
        }
    }
    return 0;
}

/* Waits for the next ConfigureNotify of the frame; 0 on time-out. Where
 * given, the frame's place is kept in *moved. */
static int wait_configure(Display* display, Window frame, double timeout_us, XConfigureEvent* moved)
{
    const double deadline = now_us() + timeout_us;
    XEvent event;
    while (now_us() < deadline) {
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (event.type == ConfigureNotify && event.xconfigure.window == frame) {
                if (moved)
                    *moved = event.xconfigure;
                return 1;
            }
        }
        struct timespec pause = {0, 20000};
        nanosleep(&pause, NULL);
    }
    return 0;
}

/* The screen as Xvfb keeps it: an XWD file of 32-bit pixels. */
struct screen {
    const uint8_t* pixels;
    uint32_t width, height, stride;
};

static uint32_t xwd_field(const uint8_t* header, int index, int big_endian)
{
    const uint8_t* at = header + 4 * index;
    return big_endian ? (uint32_t)at[0] << 24 | at[1] << 16 | at[2] << 8 | at[3]
                      : (uint32_t)at[3] << 24 | at[2] << 16 | at[1] << 8 | at[0];
}

static struct screen open_screen(const char* path)
{
    const int fd = open(path, O_RDONLY);
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0) {
        perror(path);
        exit(3);
    }
    const uint8_t* file = mmap(NULL, status.st_size, PROT_READ, MAP_SHARED, fd, 0);
    if (file == MAP_FAILED) {
        perror(path);
        exit(3);
    }
    /* The header's fields are in the writer's byte order: its length,
     * a hundred bytes and a name, tells which. */
    const int big_endian = xwd_field(file, 0, 1) < 4096;
    const uint32_t header_size = xwd_field(file, 0, big_endian);
    const uint32_t bits_per_pixel = xwd_field(file, 11, big_endian);
    const uint32_t colours = xwd_field(file, 19, big_endian);
    struct screen screen = {file + header_size + 12 * colours, xwd_field(file, 4, big_endian),
                            xwd_field(file, 5, big_endian), xwd_field(file, 12, big_endian)};
    if (bits_per_pixel != 32) {
        fprintf(stderr, "%s: %u bits a pixel, not 32\n", path, bits_per_pixel);
        exit(3);
    }
    return screen;
}

static uint32_t pixel_at(const struct screen* screen, int x, int y)
{
    uint32_t pixel;
    memcpy(&pixel, screen->pixels + (size_t)y * screen->stride + 4 * (size_t)x, sizeof pixel);
    return pixel & 0xFFFFFF;
}

/* Reads COUNT points of the screen into VALUES once they have stayed the
 * same for STILL_US, or after MOST_US. */
static void settled_pixels(const struct screen* screen, const int (*points)[2], int count,
                           uint32_t* values, double still_us, double most_us)
{
    const double started = now_us();
    double still_since = started;
    for (int k = 0; k < count; ++k)
        values[k] = pixel_at(screen, points[k][0], points[k][1]);
    for (;;) {
        const double now = now_us();
        if (now - still_since > still_us || now - started > most_us)
            return;
        struct timespec pause = {0, 500000};
        nanosleep(&pause, NULL);
        for (int k = 0; k < count; ++k) {
            const uint32_t seen = pixel_at(screen, points[k][0], points[k][1]);
            if (seen != values[k]) {
                values[k] = seen;
                still_since = now_us();
            }
        }
    }
}

/* The button's two points, LOOKS from the client's corner at X Y, once they
 * have stayed the same for 25 ms, more than a 60 Hz frame. */
static void settled_look(const struct screen* screen, int x, int y, const int looks[2][2],
                         uint32_t look[2])
{
    const int points[2][2] = {{x + looks[0][0], y + looks[0][1]},
                              {x + looks[1][0], y + looks[1][1]}};
    settled_pixels(screen, points, 2, look, 25000, 200000);
}

static int inside(int x, int y, int left, int top, int width, int height)
{
    return x >= left && x < left + width && y >= top && y < top + height;
}

/* Where the screen shows the client after a jump, as a point of the
 * client's own colour outside the frame's old place; 0 where none is. The
 * client's corners, a pixel in, are its background in each program. */
static int probe_point(const XConfigureEvent* old, const XConfigureEvent* now, int client_x,
                       int client_y, int client_width, int client_height, int* x, int* y)
{
    const int corners[4][2] = {{1, 1},
                               {client_width - 2, 1},
                               {1, client_height - 2},
                               {client_width - 2, client_height - 2}};
    for (int i = 0; i < 4; ++i) {
        *x = now->x + client_x + corners[i][0];
        *y = now->y + client_y + corners[i][1];
        if (!inside(*x, *y, old->x, old->y, old->width + 2 * old->border_width,
                    old->height + 2 * old->border_width))
            return 1;
    }
    return 0;
}

int main(int argc, char* argv[])
{
    const char* framebuffer = NULL;
    int space = 0;
    if (argc > 1 && strcmp(argv[1], "--space") == 0) {
        space = 1;
        ++argv;
        --argc;
    } else if (argc > 2 && strcmp(argv[1], "--screen") == 0) {
        framebuffer = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc != 5 && argc != 6) {
        fprintf(stderr, "usage: %s [--screen FRAMEBUFFER | --space] WINDOW X Y CLICKS [HOLD_US]\n",
                argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL)
        return 1;
    const Window window = strtoul(argv[1], NULL, 0);
    const int button_x = atoi(argv[2]);
    const int button_y = atoi(argv[3]);
    const int clicks = atoi(argv[4]);
    char* hold_end = NULL;
    const long hold_us = argc == 6 ? strtol(argv[5], &hold_end, 10) : 0;
    const long most_hold_us = hold_end && *hold_end == '-' ? atol(hold_end + 1) : hold_us;
    srand(1);
    const Window frame = frame_of(display, window);
    XSelectInput(display, frame, StructureNotifyMask);
    XSync(display, False);

    /* The frame's place, the client's within it, and the client's colour as
     * the screen shows it. */
    XConfigureEvent place = {0};
    int client_x = 0, client_y = 0, client_width = 0, client_height = 0;
    uint32_t colour = 0;
    /* Two points of the button away from its caption, on its top edge and
     * inside it: a push button's bevel turns, or its face darkens, as it is
     * pressed. The buttons here are 25 px high around their centre. */
    const int looks[2][2] = {{button_x - 30, button_y - 12}, {button_x - 30, button_y}};
    uint32_t released_look[2] = {0, 0};
    struct screen screen = {0};
    if (framebuffer) {
        screen = open_screen(framebuffer);
        XWindowAttributes attributes;
        XGetWindowAttributes(display, frame, &attributes);
        place.x = attributes.x;
        place.y = attributes.y;
        place.width = attributes.width;
        place.height = attributes.height;
        place.border_width = attributes.border_width;
        XGetWindowAttributes(display, window, &attributes);
        client_width = attributes.width;
        client_height = attributes.height;
        Window child;
        XTranslateCoordinates(display, window, frame, 0, 0, &client_x, &client_y, &child);
        /* Once it has held for 100 ms: a compositor may still be fading the
         * window in. */
        const int corner[1][2] = {{place.x + client_x + 1, place.y + client_y + 1}};
        settled_pixels(&screen, corner, 1, &colour, 100000, 2e6);
        settled_look(&screen, place.x + client_x, place.y + client_y, looks, released_look);
    }

    const KeyCode space_key = XKeysymToKeycode(display, XK_space);
    if (space) {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
    }
    for (int i = 0; i < clicks; ++i) {
        int x, y;
        double pressed = now_us();
        if (space) {
            XTestFakeKeyEvent(display, space_key, True, CurrentTime);
        } else {
            client_origin(display, window, &x, &y);
            XTestFakeMotionEvent(display, -1, x + button_x, y + button_y, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
        }
        XSync(display, False);
        const long held_us =
            hold_us + (most_hold_us > hold_us ? rand() % (most_hold_us - hold_us + 1) : 0);
        if (held_us > 0) {
            struct timespec hold = {held_us / 1000000, (held_us % 1000000) * 1000};
            nanosleep(&hold, NULL);
        }
        XEvent event;
        while (XPending(display))
            XNextEvent(display, &event);
        /* The button as the screen shows it pressed, at the old place. */
        /* The point whose colour the press changed at the old place, if
         * any; -1 where none did. */
        int look = -1, look_at_x = 0, look_at_y = 0;
        for (int k = 0; framebuffer && k < 2 && look < 0; ++k) {
            look_at_x = place.x + client_x + looks[k][0];
            look_at_y = place.y + client_y + looks[k][1];
            if (pixel_at(&screen, look_at_x, look_at_y) != released_look[k])
                look = k;
        }
        const double released = now_us();
        if (space)
            XTestFakeKeyEvent(display, space_key, False, CurrentTime);
        else
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        XConfigureEvent moved;
        if (space) {
            if (!wait_configure(display, frame, 2e6, &moved)) {
                fprintf(stderr, "press %d: the window did not move\n", i + 1);
                return 4;
            }
            const double moved_at = now_us();
            printf("%.1f %.1f\n", moved_at - pressed, moved_at - released);
        } else if (!framebuffer) {
            if (!wait_configure(display, frame, 2e6, &moved)) {
                fprintf(stderr, "click %d: the window did not move\n", i + 1);
                return 4;
            }
            printf("%.1f\n", now_us() - released);
        } else {
            /* The move, the jump on the screen, and a frame before it that
             * shows the button released where the window was. */
            double configured = -1, shown = -1, released_unmoved = look >= 0 ? -1 : -2;
            int probe = 0, probe_x = 0, probe_y = 0;
            for (;;) {
                const double since = now_us() - released;
                if (configured < 0 && take_configure(display, frame, &moved)) {
                    configured = since;
                    probe = probe_point(&place, &moved, client_x, client_y, client_width,
                                        client_height, &probe_x, &probe_y) &&
                            probe_x < (int)screen.width && probe_y < (int)screen.height;
                    if (!probe)
                        break;
                }
                if (probe && pixel_at(&screen, probe_x, probe_y) == colour) {
                    shown = since;
                    break;
                }
                if (released_unmoved < 0 && look >= 0 &&
                    pixel_at(&screen, look_at_x, look_at_y) == released_look[look])
                    released_unmoved = since;
                if (configured < 0 && since > 2e6) {
                    fprintf(stderr, "click %d: the window did not move\n", i + 1);
                    return 4;
                }
                /* A second without it is as good as never. */
                if (configured >= 0 && since > 1e6) {
                    shown = since;
                    break;
                }
                struct timespec pause = {0, 20000};
                nanosleep(&pause, NULL);
            }
            printf("%.1f %.1f %.1f\n", configured, shown, released_unmoved);
            place = moved;
        }
        /* The move may come in more than one step: let it finish. */
        while (wait_configure(display, frame, 3000, framebuffer ? &place : NULL))
            ;
        /* The button released as it now shows, for the next click: its
         * focus, or its caption, may have changed it. A compositor may draw
         * the jump before the button's repaint and that in a later frame:
         * the look is taken once it has held for more than a frame. */
        if (framebuffer)
            settled_look(&screen, place.x + client_x, place.y + client_y, looks, released_look);
    }
    XCloseDisplay(display);
    return 0;
}
