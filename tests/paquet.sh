#!/usr/bin/env bash
# Unpacks the built Debian packages into a scratch folder and checks them:
# the exact list of each one's files, the hardening of their programs and
# modules, the report tool on the window's initial period, and the SQLite
# extension of its package over the library of its own.
# usage: paquet.sh BUILD_DEB_DIR VERSION
set -euo pipefail
dossier=$1
version=$2
arch=$(dpkg --print-architecture)
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
contenu=$(mktemp -d)
trap 'rm -rf "$contenu"' EXIT

id=fr.jours_ouvrables.jours_ouvrables
declare -A attendus
attendus[jours-ouvrables]="usr/bin/jours-ouvrables
usr/bin/jours-ouvrables-rapport
usr/share/applications/$id.desktop
usr/share/bash-completion/completions/jours-ouvrables-rapport
usr/share/icons/hicolor/scalable/apps/jours-ouvrables.svg
usr/share/man/fr/man1/jours-ouvrables-rapport.1.gz
usr/share/man/fr/man1/jours-ouvrables.1.gz
usr/share/man/man1/jours-ouvrables-rapport.1.gz
usr/share/man/man1/jours-ouvrables.1.gz
usr/share/metainfo/$id.metainfo.xml"
attendus[libjours-ouvrables1]="usr/lib/$triplet/libjours-ouvrables.so.1
usr/lib/$triplet/libjours-ouvrables.so.1.0.0
usr/share/man/fr/man7/jours-ouvrables-regles.7.gz
usr/share/man/man7/jours-ouvrables-regles.7.gz"
attendus[libjours-ouvrables-dev]="usr/include/jours-ouvrables.h
usr/include/jours-ouvrables/Export.h
usr/include/jours-ouvrables/Regles.h
usr/include/jours-ouvrables/Resultat.h
usr/lib/$triplet/cmake/JoursOuvrables/JoursOuvrablesConfig.cmake
usr/lib/$triplet/cmake/JoursOuvrables/JoursOuvrablesConfigVersion.cmake
usr/lib/$triplet/cmake/JoursOuvrables/JoursOuvrablesTargets-none.cmake
usr/lib/$triplet/cmake/JoursOuvrables/JoursOuvrablesTargets.cmake
usr/lib/$triplet/libjours-ouvrables.so
usr/lib/$triplet/pkgconfig/jours-ouvrables.pc"
attendus[sqlite3-jours-ouvrables]="usr/lib/sqlite3/jours_ouvrables.so"
attendus[postgresql-15-jours-ouvrables]="usr/lib/postgresql/15/lib/jours_ouvrables.so
usr/share/postgresql/15/extension/jours_ouvrables--1.0.sql
usr/share/postgresql/15/extension/jours_ouvrables.control"

statut=0
for paquet in "${!attendus[@]}"; do
  deb=$dossier/${paquet}_${version}_$arch.deb
  [ -f "$deb" ] || { echo "paquet absent : $(basename "$deb")" >&2; statut=1; continue; }
  mkdir "$contenu/$paquet"
  dpkg-deb -x "$deb" "$contenu/$paquet"
  dpkg-deb -x "$deb" "$contenu/tous"
  liste=$(printf '%s\n%s\n' "${attendus[$paquet]}" "usr/share/doc/$paquet/changelog.gz
usr/share/doc/$paquet/copyright" | LC_ALL=C sort)
  presents=$(cd "$contenu/$paquet" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
  if [ "$presents" != "$liste" ]; then
    echo "$paquet ne contient pas les fichiers attendus :" >&2
    diff <(echo "$liste") <(echo "$presents") >&2 || true
    statut=1
  fi
done
[ "$statut" = 0 ] || exit 1

tous=$contenu/tous
# dpkg-buildflags, not the project's options, hardened these programs; PGXS
# builds the PostgreSQL module with PostgreSQL's own flags.
hardening-check --nofortify --nocfprotection "$tous/usr/bin/jours-ouvrables" \
  "$tous/usr/bin/jours-ouvrables-rapport" "$tous/usr/lib/$triplet/libjours-ouvrables.so.1" \
  "$tous/usr/lib/sqlite3/jours_ouvrables.so" "$tous/usr/lib/postgresql/15/lib/jours_ouvrables.so"
# The programs count through the library, on which their package depends.
depend=$(dpkg-deb -f "$dossier/jours-ouvrables_${version}_$arch.deb" Depends)
grep -q 'libjours-ouvrables1 ' <<<"$depend" ||
  { echo "jours-ouvrables ne dépend pas de libjours-ouvrables1 : $depend" >&2; exit 1; }
rapport=$(LD_LIBRARY_PATH=$tous/usr/lib/$triplet "$tous/usr/bin/jours-ouvrables-rapport" \
  2012-12-14 2013-01-09)
total=" ==> Nombre de jours ouvrables dans la période choisie : 21 jours"
if [ "$(wc -l <<<"$rapport")" -ne 45 ] || [ "$(sed -n 44p <<<"$rapport")" != "$total" ]; then
  echo "Le programme du paquet ne donne pas le rapport attendu de 2012-12-14 à 2013-01-09" >&2
  exit 1
fi
total=$(LD_LIBRARY_PATH=$tous/usr/lib/$triplet sqlite3 :memory: \
  ".load $tous/usr/lib/sqlite3/jours_ouvrables" \
  "SELECT jours_ouvres('2024-01-01','2024-12-31','lun-ven;legaux');")
[ "$total" = 252 ] || { echo "l'extension SQLite du paquet donne « $total », pas 252" >&2; exit 1; }
echo "paquets vérifiés : ${!attendus[*]}"
