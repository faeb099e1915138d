#!/usr/bin/env bash
# Lints every manual page under a folder with mandoc: any warning fails.
# usage: pages_manuel.sh MAN_DIR
set -euo pipefail
command -v mandoc >/dev/null ||
  { echo "mandoc absent : installez le paquet Debian mandoc" >&2; exit 1; }
mapfile -t pages < <(find "$1" -name '*.[1-9]' | sort)
[ ${#pages[@]} -gt 0 ] || { echo "aucune page de manuel sous $1" >&2; exit 1; }
statut=0
for page in "${pages[@]}"; do
  mandoc -T lint -W warning "$page" || statut=1
done
exit $statut
