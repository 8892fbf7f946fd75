# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# What a program of the Windows build needs beside it: Qt's DLLs and
# plugins, from the Qt it was built with, and the mingw-w64 compiler's
# runtime DLLs, which every C++ DLL of the build links. On Debian, the build
# runs its programs under wine (Debian's wine64 loader), through
# wine-run.sh, which puts those DLLs on wine's path and keeps the build's
# own wine prefix.
set(TRAVEN_QT_WINDOWS_PREFIX "${QT6_INSTALL_PREFIX}" CACHE INTERNAL
    "The Qt for Windows that the build uses, for scripts/package-windows.sh")
set(runtime_dlls "")
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(path "${path}" REALPATH)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's ${dll} was not found (${path})")
    endif()
    list(APPEND runtime_dlls "${path}")
endforeach()
set(TRAVEN_WINDOWS_RUNTIME_DLLS "${runtime_dlls}" CACHE INTERNAL
    "The compiler's runtime DLLs, for scripts/package-windows.sh")

find_program(TRAVEN_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(CMAKE_CROSSCOMPILING AND TRAVEN_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(dll_dirs "${TRAVEN_QT_WINDOWS_PREFIX}/bin")
    foreach(dll IN LISTS TRAVEN_WINDOWS_RUNTIME_DLLS)
        get_filename_component(dir "${dll}" DIRECTORY)
        list(APPEND dll_dirs "${dir}")
    endforeach()
    list(REMOVE_DUPLICATES dll_dirs)
    list(JOIN dll_dirs ":" TRAVEN_WINE_DLL_DIRS)
    set(TRAVEN_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
        @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()
