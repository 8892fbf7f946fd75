#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Installs a build under a prefix, or removes what it installed:
#
#     scripts/install.sh install BUILD_DIR PREFIX
#     scripts/install.sh uninstall BUILD_DIR
#
# Only the copy runs through sudo, and only when the prefix is not the user's
# to write; the build folder stays the user's.
set -eu
action="$1"
build_dir="$2"
manifest="$build_dir/install_manifest.txt"

# Runs a command as root when the folder is not writable by this user.
as_owner_of() {
    folder="$1"
    shift
    while [ ! -e "$folder" ]; do
        folder=$(dirname "$folder")
    done
    if [ -w "$folder" ]; then
        "$@"
    else
        echo "Asking sudo to write to $folder"
        sudo "$@"
    fi
}

case "$action" in
install)
    prefix="$3"
    as_owner_of "$prefix" cmake --install "$build_dir" --prefix "$prefix"
    # CMake writes the list of installed files into the build folder.
    if [ ! -O "$manifest" ]; then
        sudo chown "$(id -u):$(id -g)" "$manifest"
    fi
    echo "Installed under $prefix; make uninstall removes it."
    ;;
uninstall)
    if [ ! -f "$manifest" ]; then
        echo "make uninstall: $manifest is missing; nothing was installed from this build" >&2
        exit 1
    fi
    while IFS= read -r file || [ -n "$file" ]; do
        if [ -e "$file" ] || [ -L "$file" ]; then
            as_owner_of "$(dirname "$file")" rm -f "$file"
            echo "Removed $file"
        fi
    done <"$manifest"
    # The folders that held only this program's files.
    while IFS= read -r file || [ -n "$file" ]; do
        folder=$(dirname "$file")
        case "$folder" in
        */doc/traven) as_owner_of "$(dirname "$folder")" rmdir "$folder" 2>/dev/null || true ;;
        esac
    done <"$manifest"
    rm -f "$manifest"
    ;;
*)
    echo "usage: $0 install BUILD_DIR PREFIX | uninstall BUILD_DIR" >&2
    exit 2
    ;;
esac
