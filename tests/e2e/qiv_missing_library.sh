#!/bin/sh
# QIV does not start without its dialog library: the system's loader refuses it, and no data
# file is written.
set -eu
. "$(dirname "$0")/common.sh"
fresh_program_folder "$1"
rm -f "$folder/System/QIVDLL.so"
status=0
output=$(QT_QPA_PLATFORM=offscreen timeout 20 "$folder/QIV.Exe" 2>&1) || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "QIV started (status $status)"; exit 1; }
echo "$output" | grep -q 'QIVDLL.so' || { echo "unexpected output: $output"; exit 1; }
[ ! -e "$folder/Config.QIV" ] || { echo "Config.QIV was written"; exit 1; }
echo "1 passed, 0 failed"
