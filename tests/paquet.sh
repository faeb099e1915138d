#!/usr/bin/env bash
# Unpacks the built Debian package into a scratch folder and checks it: the
# exact list of its files, the hardening of its programs, and the report tool
# on the window's initial period.
# usage: paquet.sh DEB
set -euo pipefail
deb=$1
contenu=$(mktemp -d)
trap 'rm -rf "$contenu"' EXIT
dpkg-deb -x "$deb" "$contenu"

id=fr.jours_ouvrables.jours_ouvrables
attendus="usr/bin/jours-ouvrables
usr/bin/jours-ouvrables-rapport
usr/share/applications/$id.desktop
usr/share/bash-completion/completions/jours-ouvrables-rapport
usr/share/doc/jours-ouvrables/changelog.gz
usr/share/doc/jours-ouvrables/copyright
usr/share/icons/hicolor/scalable/apps/jours-ouvrables.svg
usr/share/man/fr/man1/jours-ouvrables-rapport.1.gz
usr/share/man/fr/man1/jours-ouvrables.1.gz
usr/share/man/man1/jours-ouvrables-rapport.1.gz
usr/share/man/man1/jours-ouvrables.1.gz
usr/share/metainfo/$id.metainfo.xml"
presents=$(cd "$contenu" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$presents" != "$attendus" ]; then
  echo "Le paquet ne contient pas les fichiers attendus :" >&2
  diff <(echo "$attendus") <(echo "$presents") >&2 || true
  exit 1
fi
# dpkg-buildflags, not the project's options, hardened these programs.
hardening-check --nofortify --nocfprotection "$contenu/usr/bin/jours-ouvrables" \
  "$contenu/usr/bin/jours-ouvrables-rapport"
rapport=$("$contenu/usr/bin/jours-ouvrables-rapport" 2012-12-14 2013-01-09)
total=" ==> Nombre de jours ouvrables dans la période choisie : 21 jours"
if [ "$(wc -l <<<"$rapport")" -ne 45 ] || [ "$(sed -n 44p <<<"$rapport")" != "$total" ]; then
  echo "Le programme du paquet ne donne pas le rapport attendu de 2012-12-14 à 2013-01-09" >&2
  exit 1
fi
echo "paquet vérifié : $(basename "$deb")"
