#!/usr/bin/env bash
# Every option that the report tool's --help names must be in its manual
# pages, English and French, and in its bash completion.
# usage: options_documentees.sh TOOL SOURCE_DIR
set -euo pipefail
outil=$1
racine=$2
mapfile -t options < <("$outil" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ ${#options[@]} -gt 0 ] || { echo "aucune option dans --help" >&2; exit 1; }
statut=0
for option in "${options[@]}"; do
  # man(7) writes a typed hyphen as \-.
  echappee=${option//-/\\\\-}
  for page in man/jours-ouvrables-rapport.1 man/fr/jours-ouvrables-rapport.1; do
    grep -qE -- "$echappee(\$|[^a-z\\\\])" "$racine/$page" ||
      { echo "$page ne décrit pas $option" >&2; statut=1; }
  done
  grep -qE -- "(^|[ '])$option([ ']|\$)" "$racine/completion/jours-ouvrables-rapport" ||
    { echo "la complétion ne propose pas $option" >&2; statut=1; }
done
exit $statut
