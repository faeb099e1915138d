#!/usr/bin/env bash
# The SQLite extension in the sqlite3 shell on a fresh database, loaded with
# the README's .load line: the README's figures, and an error that stops a
# script with the French message.
# usage: sqlite_shell.sh EXTENSION
set -euo pipefail
extension=${1%.so}
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
base=$travail/essai.db
sortie=$(sqlite3 -batch "$base" <<SQL
.load $extension
SELECT jours_ouvres('2024-01-01','2024-12-31','lun-ven;legaux');
SELECT echeance(1, '2024-04-30', 'lun-ven;legaux');
SELECT count(*) FROM feries(2025, 'alsace-moselle');
SQL
)
attendu=$'252\n2024-05-02\n13'
[ "$sortie" = "$attendu" ] || { echo "attendu : $attendu" >&2; echo "obtenu : $sortie" >&2; exit 1; }
if sqlite3 -batch -bail "$base" ".load $extension" \
  "SELECT jours_ouvres('2024-01-01','2024-12-31','lun-ven;legau');" 2>"$travail/erreur"; then
  echo "des règles refusées n'ont pas arrêté sqlite3" >&2
  exit 1
fi
grep -q "ensemble de jours fériés inconnu « legau »" "$travail/erreur"
echo "extension SQLite dans sqlite3 : réponses attendues"
