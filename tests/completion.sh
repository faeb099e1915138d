#!/usr/bin/env bash
# Sources the report tool's bash completion and checks what Tab offers at the
# end of a few command lines; the completion asks the tool, found on PATH.
# usage: completion.sh COMPLETION_FILE TOOL
set -euo pipefail
PATH="$(cd "$(dirname "$2")" && pwd):$PATH"
# shellcheck source=/dev/null
source "$1"
fonction=$(complete -p jours-ouvrables-rapport | sed -nE 's/.*-F ([^ ]+).*/\1/p')
[ -n "$fonction" ] || { echo "aucune complétion pour jours-ouvrables-rapport" >&2; exit 1; }

# The words offered at the end of the line, sorted, on one line.
completer() {
  local ligne=$1
  read -ra COMP_WORDS <<<"$ligne"
  [[ $ligne == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$ligne
  COMP_POINT=${#ligne}
  "$fonction" jours-ouvrables-rapport "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

# command line | expected words
cas=(
  'jours-ouvrables-rapport --feries l|la-reunion legaux'
  'jours-ouvrables-rapport --semaine |lun-sam lun-ven'
  'jours-ouvrables-rapport --total --sans lundi-de-p|lundi-de-paques lundi-de-pentecote'
  'jours-ouvrables-rapport --sans ab|abolition-esclavage'
  'jours-ouvrables-rapport --fer|--ferie --feries --feries-de'
  'jours-ouvrables-rapport 2012-12-14 --t|--total'
  'jours-ouvrables-rapport --format |'
  'jours-ouvrables-rapport --ajouter 5 |'
  'jours-ouvrables-rapport --ajouter 5 -|'
  'jours-ouvrables-rapport 2012-12-14 |'
  'jours-ouvrables-rapport -- --t|'
  'jours-ouvrables-rapport --lot --ajouter --s|--sans --sans-entete --semaine --sortie'
  'jours-ouvrables-rapport --feries-de 2025 --sortie |csv ics json texte'
  'jours-ouvrables-rapport --total |'
  'jours-ouvrables-rapport --valeurs fe|ferie feries feries-de'
)
statut=0
for c in "${cas[@]}"; do
  ligne=${c%|*}
  attendu=${c#*|}
  obtenu=$(completer "$ligne")
  if [ "$obtenu" != "$attendu" ]; then
    echo "« $ligne » : attendu « $attendu », obtenu « $obtenu »" >&2
    statut=1
  fi
done
exit $statut
