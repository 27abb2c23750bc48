#!/usr/bin/env bash
# makensis for CPack: a Unicode installer from a UTF-8 script, so that the
# Start-menu entry can have its Chinese name. Version queries pass straight on.
if [ "${1:-}" = -VERSION ]; then exec makensis -VERSION; fi
exec makensis -INPUTCHARSET UTF8 "-XUnicode true" "$@"
