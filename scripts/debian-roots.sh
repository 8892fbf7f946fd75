# shellcheck shell=sh disable=SC2154 # $source_dir is the caller's
# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# What the scripts that test in a Debian root share, sourced by them with
# $source_dir set to the source tree:
#
#     . "$source_dir/scripts/debian-roots.sh"
#
# make_scratch                         sets $scratch to a new folder, removed at exit
# make_root RELEASE ROOT [OPTION...]   makes ROOT with mmdebstrap (options are its own)
# copy_source FOLDER [PREFIX]          the source tree into FOLDER, under PREFIX/ if given
# release_packages GROUP RELEASE       scripts/release-packages.sh's, each after a comma,
#                                      to be put at the end of mmdebstrap's --include
# step_done WHAT                       says how long the step since the last took
#
# The root comes from this machine's Debian mirror (scripts/debian-mirror.sh).
# TRAVEN_APT_OPTIONS, where set, is apt configuration for it, such as
# 'Acquire::Check-Valid-Until "false"' for a frozen copy of a mirror whose
# Release files have expired; none is the default.

make_scratch() {
    scratch=$(mktemp -d)
    # shellcheck disable=SC2064 # the folder as it is now
    trap "rm -rf '$scratch'" EXIT
}

make_root() {
    _release="$1" _root="$2"
    shift 2
    _mirror=$("$source_dir/scripts/debian-mirror.sh")
    mmdebstrap --quiet ${TRAVEN_APT_OPTIONS:+--aptopt="$TRAVEN_APT_OPTIONS"} "$@" \
        "$_release" "$_root" "$_mirror"
}

copy_source() {
    mkdir -p "$1"
    "$source_dir/scripts/source-tree.sh" ${2:+"$2"} | tar -xf - -C "$1"
}

release_packages() {
    for _package in $("$source_dir/scripts/release-packages.sh" "$1" "$2"); do
        printf ',%s' "$_package"
    done
}

step_started=$(date +%s)
step_done() {
    echo "($1 in $(($(date +%s) - step_started)) s)"
    step_started=$(date +%s)
}
