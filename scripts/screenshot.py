#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Plays one quick game on a private X display and saves a picture of the
whole screen, both windows on a plain desktop, with the end-to-end harness
on PYTHONPATH:

    scripts/screenshot.py BUILD/app/traven OUTPUT.png

The screen is 1280 by 720, the 16:9 that software centres show, at 192 dpi,
so that the captions stay readable when a centre shows it at half its
width."""

import os
import struct
import sys
import time
import zlib
from dataclasses import replace

from Xlib import X

from harness import Desktop, texts
from harness.desktops import KINDS

SIZE = (1280, 720)
# The client areas' places: the main window on the left, the result on the
# right, both whole on the screen.
FORM1_PLACE = (170, 250)
FORM2_PLACE = (560, 200)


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


def main(game_binary, output):
    # metacity, GNOME's classic window manager, leaves room for the whole
    # title of the narrow main window.
    kind = replace(KINDS["metacity"], dpi=192)
    with Desktop(kind=kind, size=SIZE) as desktop:
        root = desktop.windows.root
        root.change_attributes(background_pixel=0x3A6EA5)
        root.clear_area()
        game = desktop.start_game(faketime="+0 x10", binary=game_binary)
        while not game.window(texts.FORM2):
            game.click_button()
            time.sleep(0.1)
        form2 = game.window(texts.FORM2)
        desktop.windows.wait_until_still(form2, 0.3)
        desktop.windows.move_client(game.form1, FORM1_PLACE)
        desktop.windows.move_client(form2, FORM2_PLACE)
        desktop.windows.raise_window(form2)
        time.sleep(0.5)  # let both windows finish painting
        width, height = SIZE
        image = root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        rows = []
        for y in range(height):
            row = image.data[y * width * 4:(y + 1) * width * 4]
            rows.append(b"".join(bytes((row[i + 2], row[i + 1], row[i]))
                                 for i in range(0, len(row), 4)))
        write_png(output, width, height, rows)
    print(f"Saved {output}")


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), sys.argv[2])
