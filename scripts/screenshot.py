#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Plays one quick game on a private X display and saves a picture of both
windows, with the end-to-end harness on PYTHONPATH:

    scripts/screenshot.py BUILD/app/traven OUTPUT.png"""

import os
import struct
import sys
import time
import zlib

from Xlib import X

from harness import Desktop, texts, wait_for

MARGIN = 12


def write_png(path, width, height, rgb_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + row for row in rgb_rows)
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n")
        png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        png.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        png.write(chunk(b"IEND", b""))


def frame_bounds(desktop, window):
    x, y, width, height = desktop.windows.frame_rect(window)
    return (x, y, x + width, y + height)


def main(game_binary, output):
    # metacity, GNOME's classic window manager, leaves room for the whole
    # title of the narrow main window.
    with Desktop(desktop="metacity", size=(800, 600)) as desktop:
        root = desktop.windows.root
        root.change_attributes(background_pixel=0x3A6EA5)
        root.clear_area()
        game = desktop.start_game(faketime="+0 x10", binary=game_binary)
        while not game.window(texts.FORM2):
            game.click_button()
            time.sleep(0.1)
        form2 = game.window(texts.FORM2)
        wait_for(lambda: desktop.windows.frame_origin(form2) != (0, 0),
                 what="the result window placed")
        time.sleep(0.5)  # let both windows finish painting
        bounds = [frame_bounds(desktop, w) for w in (game.form1, form2)]
        left = max(0, min(b[0] for b in bounds) - MARGIN)
        top = max(0, min(b[1] for b in bounds) - MARGIN)
        right = min(800, max(b[2] for b in bounds) + MARGIN)
        bottom = min(600, max(b[3] for b in bounds) + MARGIN)
        width, height = right - left, bottom - top
        image = root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        rows = []
        for y in range(height):
            row = image.data[y * width * 4:(y + 1) * width * 4]
            rows.append(b"".join(bytes((row[i + 2], row[i + 1], row[i]))
                                 for i in range(0, len(row), 4)))
        write_png(output, width, height, rows)
    print(f"Saved {output}")


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), sys.argv[2])
