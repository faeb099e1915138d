#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there.
# usage: installation.sh BUILD_DIR
set -euo pipefail
construction=$1
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT

cmake --install "$construction" --prefix "$prefixe" >/dev/null

for fichier in bin/jours-ouvrables bin/jours-ouvrables-rapport \
  share/applications/jours-ouvrables.desktop \
  share/icons/hicolor/scalable/apps/jours-ouvrables.svg; do
  [ -e "$prefixe/$fichier" ] || { echo "absent après installation : $fichier" >&2; exit 1; }
done
desktop-file-validate "$prefixe/share/applications/jours-ouvrables.desktop"
[ "$("$prefixe/bin/jours-ouvrables-rapport" --total 2012-01-01 2012-12-31)" = 306 ]
echo "installation complète"
