#!/bin/sh
# Validates the desktop entry and the metainfo, and fails on any message of
# the validators, hints and infos included:
#     validate.sh DESKTOP_FILE_VALIDATE APPSTREAMCLI DESKTOP_FILE METAINFO_FILE
set -u
export LC_ALL=C
desktop=$("$1" "$3" 2>&1) || desktop="$desktop
$1 failed"
metainfo=$("$2" validate --no-net --strict "$4" 2>&1) || metainfo="$metainfo
$2 failed"
# appstreamcli closes with a line that says the file passed.
messages=$(printf '%s\n%s\n' "$desktop" "$metainfo" | grep -v -e '^$' -e 'Validation was successful')
[ -z "$messages" ] || { printf '%s\n' "$messages"; exit 1; }
