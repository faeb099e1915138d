#!/usr/bin/env bash
# Installs the build under a prefix inside the build tree, then builds two
# programs against what landed there, as another project would: one with
# CMake's find_package, one in C with pkg-config; both run. Also checks that
# the library exports only its two interfaces.
# usage: developpement.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
construction=$1
source=$2
travail=$construction/essai_developpement
rm -rf "$travail"
mkdir -p "$travail"
prefixe=$travail/prefixe
cmake --install "$construction" --prefix "$prefixe" >/dev/null
bibliotheque=$(find "$prefixe" -name 'libjours-ouvrables.so.1' -print -quit)
[ -n "$bibliotheque" ] || { echo "libjours-ouvrables.so.1 absente après installation" >&2; exit 1; }
dossier_lib=$(dirname "$bibliotheque")
export LD_LIBRARY_PATH=$dossier_lib

attendu="252 2024-05-02"
cmake -S "$source/tests/bibliotheque/consommateur" -B "$travail/cmake" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefixe" >/dev/null
cmake --build "$travail/cmake" >/dev/null
[ "$("$travail/cmake/consommateur" 'lun-ven;legaux')" = "$attendu" ]

export PKG_CONFIG_PATH=$dossier_lib/pkgconfig
# shellcheck disable=SC2046 # pkg-config gives several words
cc -std=c99 -Wall -Wextra -Werror -o "$travail/consommateur_c" \
  "$source/tests/bibliotheque/consommateur/consommateur.c" $(pkg-config --cflags --libs jours-ouvrables)
[ "$("$travail/consommateur_c" 'lun-ven;legaux')" = "$attendu" ]
# A refused text: exit code 2 and the French message.
if "$travail/consommateur_c" 'lun-ven;legau' 2>"$travail/erreur"; then exit 1; fi
grep -q "^ensemble de jours fériés inconnu « legau »" "$travail/erreur"

# Only jo_* and jours_ouvrables:: come out of the library.
autres=$(nm -D --defined-only "$bibliotheque" | awk '{ print $3 }' | c++filt |
  grep -v -e '^jo_' -e '^jours_ouvrables::' -e '^JOURS_OUVRABLES_1$' || true)
[ -z "$autres" ] || { echo "symboles exportés en trop :" >&2; echo "$autres" >&2; exit 1; }
rm -rf "$travail"
echo "bibliothèque installée, utilisée par CMake et par pkg-config"
