#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the
# files, the desktop entry and the AppStream metadata that names it, and the
# hardening of the installed programs.
# usage: installation.sh BUILD_DIR FORTIFY_PROBE HARDENED(0|1)
set -euo pipefail
construction=$1
sonde=$2
durci=$3
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT

cmake --install "$construction" --prefix "$prefixe" >/dev/null

id=fr.jours_ouvrables.jours_ouvrables
programmes=(bin/jours-ouvrables bin/jours-ouvrables-rapport)
for fichier in "${programmes[@]}" "share/applications/$id.desktop" \
  "share/metainfo/$id.metainfo.xml" share/icons/hicolor/scalable/apps/jours-ouvrables.svg \
  share/man/man1/jours-ouvrables.1 share/man/man1/jours-ouvrables-rapport.1 \
  share/man/fr/man1/jours-ouvrables.1 share/man/fr/man1/jours-ouvrables-rapport.1 \
  share/bash-completion/completions/jours-ouvrables-rapport; do
  [ -e "$prefixe/$fichier" ] || { echo "absent après installation : $fichier" >&2; exit 1; }
done
desktop-file-validate "$prefixe/share/applications/$id.desktop"
# The metadata itself, and the desktop entry its launchable names; any error,
# warning or remark fails.
command -v appstreamcli >/dev/null ||
  { echo "appstreamcli absent : installez le paquet Debian appstream" >&2; exit 1; }
appstreamcli validate-tree --no-net --strict "$prefixe"
# The programs link to the library. Under a prefix of one's own they find it
# from their own place; built for /usr they look in the system's folders,
# which a scratch prefix is not, so there the test shows them the way.
for programme in "${programmes[@]}"; do
  readelf -d "$prefixe/$programme" | grep -q 'NEEDED.*\[libjours-ouvrables\.so\.1\]' ||
    { echo "$programme ne se lie pas à libjours-ouvrables.so.1" >&2; exit 1; }
done
chemin=
if ! readelf -d "$prefixe/bin/jours-ouvrables-rapport" | grep -q RUNPATH; then
  chemin=$(dirname "$(find "$prefixe" -name libjours-ouvrables.so.1 -print -quit)")
fi
[ "$(LD_LIBRARY_PATH=$chemin "$prefixe/bin/jours-ouvrables-rapport" --total 2012-01-01 2012-12-31)" = 306 ]

if [ "$durci" = 1 ]; then
  # The programs call no function that fortification can check (their copies
  # have run-time sizes), so fortification is checked on a probe built with
  # the same flags. Control-flow protection is not among Debian 12's default
  # flags, and its C runtime lacks it, so no program here can show it.
  for programme in "${programmes[@]}"; do
    hardening-check --nofortify --nocfprotection "$prefixe/$programme"
  done
  hardening-check --nocfprotection "$sonde" | grep -q 'Fortify Source functions: yes'
fi
echo "installation complète"
