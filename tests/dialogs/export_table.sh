#!/bin/sh
# The dynamic symbols that the library defines are exactly the seven exports.
set -eu
library=$1
expected="Backup
ConfigIt
GetInput
PrintIt
ShowAbout
StartHelp
StartWebAdress"
actual=$(nm -D --defined-only "$library" | awk '$2 ~ /^[TWDBRVi]$/ {print $3}' | sort)
if [ "$actual" != "$expected" ]; then
  echo "export table of $library differs:"
  echo "$actual"
  exit 1
fi
