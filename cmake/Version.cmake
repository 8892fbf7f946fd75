# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# The release, written here once: the build passes it to the program, the
# manual page, the AppStream metadata, the package and the tests, and
# `make dist` reads it with `cmake -P cmake/Version.cmake`, which prints
# "VERSION DATE".
set(TRAVEN_VERSION 1.0.0.0)
# The version the player sees, and the one the package carries.
set(TRAVEN_DISPLAY_VERSION "1.00")
set(TRAVEN_RELEASE_DATE "2026-12-18")

if(CMAKE_SCRIPT_MODE_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo
        "${TRAVEN_DISPLAY_VERSION} ${TRAVEN_RELEASE_DATE}")
endif()
