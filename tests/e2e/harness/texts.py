# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The game's window titles and texts, and where its controls stand, as the
window descriptions give them: the one place the tests take them from."""

FORM1 = "TRAVEN"
FORM2 = "Form2"

PROMPT = "ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ"
SECONDS_UNIT = "SEC"
# The start second's caption before any game: eight spaces, then a zero.
START_SECOND_AT_START = "        0"
RESULT_HEADING = "ΣΕ 30 ΔΕΥΤΕΡΟΛΕΠΤΑ ΕΚΑΝΕΣ"
RESULT_UNIT = "ΚΛΙΚ"

# The labels of each window from top to bottom, by their top edges in the
# window descriptions (Form1: 600, 1200 and 2040 twips; Form2: 360, 1440 and
# 2160). The button is the one push button of Form1.
FORM1_LABELS_TOP_DOWN = ("Label1", "Label3", "Label2")
FORM2_LABELS_TOP_DOWN = ("Label1", "Label2", "Label3")

FORM1_AT_START = {"command1": "0", "Label1": PROMPT, "Label2": START_SECOND_AT_START,
                  "Label3": SECONDS_UNIT}

# Sizes and places in pixels at 96 dpi (15 twips a pixel); Desktop.device()
# gives them at the display's resolution.
FORM1_CLIENT_ORIGIN = (317, 270)
FORM1_CLIENT_SIZE = (123, 112)
FORM2_CLIENT_SIZE = (287, 180)
# The client areas in twips, as the window descriptions give them.
FORM1_CLIENT_TWIPS = (1845, 1680)
FORM2_CLIENT_TWIPS = (4305, 2700)
# Controls of the main window within its client area, as left, top, width
# and height: command1, the red Label1 and the orange Label3.
FORM1_CONTROLS = {"command1": (8, 8, 105, 25), "Label1": (16, 40, 89, 33),
                  "Label3": (32, 80, 57, 17)}
# command1's middle within the main window's client area.
_LEFT, _TOP, _WIDTH, _HEIGHT = FORM1_CONTROLS["command1"]
BUTTON_CENTRE = (_LEFT + _WIDTH // 2, _TOP + _HEIGHT // 2)
