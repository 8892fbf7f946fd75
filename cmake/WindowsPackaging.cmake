# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# The game for Windows players: scripts/package-windows.sh lays out the
# portable folder (the exe, Qt's DLLs and plugins, the mingw-w64 runtime, the
# licences and a README) and makes the zip and the installer from it.
