#!/bin/sh
# Fails, naming each line, when a file under the folders given includes a path that starts by climbing to the
# parent folder: every header is reached through an include root of the library or test program that uses it,
# so that the build, not a relative path, decides what a file can see.
found=$(grep -rnIE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\.\./' "$@")
case $? in
0)
    printf 'Includes that climb to a parent folder:\n%s\n' "$found" >&2
    exit 1
    ;;
1) exit 0 ;;
*) exit 2 ;;
esac
