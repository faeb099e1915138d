#!/usr/bin/env bash
# Every option that the report tool's --help names, and every week, holiday
# set, output format and holiday key it lists, must be in its manual pages,
# English and French, and be offered by its bash completion (which asks the
# tool).
# usage: options_documentees.sh TOOL SOURCE_DIR
set -euo pipefail
outil=$1
racine=$2
aide=$("$outil" --help)

# The option names; the weeks on the line of --semaine; the sets, each at the
# head of a line of the --feries list; the formats, likewise under --sortie; the keys, the lines after "Clés :".
mapfile -t options < <(grep -oE -- '--[a-z][a-z-]*' <<<"$aide" | sort -u)
mapfile -t semaines < <(grep -E '^  --semaine ' <<<"$aide" | grep -oE '[a-z]{3}-[a-z]{3}')
mapfile -t ensembles < <(awk '/^  --feries /{dans=1; next} /^  [^ ]/{dans=0}
  dans && match($0, /^ +[a-z]/) && RLENGTH == 25 {print $1}' <<<"$aide")
mapfile -t formats < <(awk '/^  --sortie /{dans=1; next} /^  [^ ]/{dans=0}
  dans && match($0, /^ +[a-z]/) && RLENGTH == 25 {print $1}' <<<"$aide")
mapfile -t cles < <(awk '/Clés :$/{dans=1; next} /^  [^ ]/{dans=0}
  dans{gsub(/,/, " "); for (i = 1; i <= NF; i++) print $i}' <<<"$aide")
for liste in options semaines ensembles formats cles; do
  declare -n mots=$liste
  [ ${#mots[@]} -gt 0 ] || { echo "--help ne liste aucun élément de $liste" >&2; exit 1; }
done

# The words the completion offers at the end of a command line.
PATH="$(cd "$(dirname "$outil")" && pwd):$PATH"
# shellcheck source=/dev/null
source "$racine/completion/jours-ouvrables-rapport"
proposes() {
  COMP_WORDS=(jours-ouvrables-rapport "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _jours_ouvrables_rapport jours-ouvrables-rapport "${COMP_WORDS[COMP_CWORD]}" \
    "${COMP_WORDS[COMP_CWORD - 1]}"
  printf ' %s ' "${COMPREPLY[@]}"
}
declare -A completion=(
  [options]=$(proposes --)
  [semaines]=$(proposes --semaine '')
  [ensembles]=$(proposes --feries '')
  [formats]=$(proposes --sortie '')
  [cles]=$(proposes --sans '')
)

statut=0
for liste in options semaines ensembles formats cles; do
  declare -n mots=$liste
  for mot in "${mots[@]}"; do
    # man(7) writes a typed hyphen as \-; a word stands alone, not inside a
    # longer name such as paques in lundi\-de\-paques.
    echappe=${mot//-/\\\\-}
    for page in man/jours-ouvrables-rapport.1 man/fr/jours-ouvrables-rapport.1; do
      grep -qE -- "(^|[^a-z-])$echappe(\$|[^a-z\\\\]|\\\\[^-])" "$racine/$page" ||
        { echo "$page ne décrit pas $mot" >&2; statut=1; }
    done
    [[ ${completion[$liste]} == *" $mot "* ]] ||
      { echo "la complétion ne propose pas $mot" >&2; statut=1; }
  done
done
exit $statut
