#!/usr/bin/env bash
# Runs the README's Python ctypes example against the library just built,
# and compares what it prints with the output the README shows after it.
# usage: exemple_ctypes.sh README LIBRARY_DIR PYTHON3
set -euo pipefail
readme=$1
export LD_LIBRARY_PATH=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# The first ```python block, then the block that follows it.
awk -v py="$travail/exemple.py" -v sortie="$travail/attendu" '
  /^```python$/ && !vu { dans = py; vu = 1; next }
  /^```$/ && dans { if (dans == py) { dans = ""; suivant = 1 } else { dans = ""; suivant = 0 }; next }
  /^```/ && suivant { dans = sortie; suivant = 0; next }
  dans { print > dans }' "$readme"
[ -s "$travail/exemple.py" ] && [ -s "$travail/attendu" ] ||
  { echo "exemple ctypes introuvable dans $readme" >&2; exit 1; }
"$3" "$travail/exemple.py" >"$travail/obtenu"
diff -u "$travail/attendu" "$travail/obtenu"
echo "exemple ctypes du README : sortie attendue"
