# Shared by the scripts at the root: the packages of the build and the tests,
# and a configure-and-build step. Sourced, not run.

# make runs PGXS, which builds the PostgreSQL extension.
PAQUETS_CONSTRUCTION=(cmake g++ ninja-build libgtest-dev libbenchmark-dev tzdata
  qt6-base-dev libqt6svg6 qt6-translations-l10n fonts-liberation desktop-file-utils
  nlohmann-json3-dev libsqlite3-dev postgresql-server-dev-15 make)
# What the tests use beyond the build: hardening-check, memcheck, an
# iCalendar parser of its own; the real engines the extensions load into
# (the sqlite3 shell, Python's sqlite3 module, a throw-away PostgreSQL 15
# cluster from pg_virtualenv); pkg-config for a program built against the
# installed library.
PAQUETS_TESTS=(devscripts valgrind python3-icalendar sqlite3 python3 python3-psycopg2
  postgresql-15 postgresql-common pkgconf)
# What the tests of the manual pages and the metadata use.
PAQUETS_DOCUMENTATION=(mandoc appstream)
# What ./paquet adds to build and check the Debian package; with the lists
# above, they cover debian/control's Build-Depends. dpkg-buildpackage always
# checks for build-essential, which no Build-Depends names; the tests it runs
# read the iCalendar with python3-icalendar.
PAQUETS_PAQUET=(build-essential devscripts debhelper lintian python3-icalendar)
# What the benchmarks use beyond the build: GNU time, for a child's peak
# memory; the engines the extensions are measured in; libcsv, the CSV reader
# the batch's own is measured against.
PAQUETS_BANCS=(time python3 python3-psycopg2 postgresql-15 postgresql-common libcsv-dev)

# construire DOSSIER [cmake options...]
construire() {
  local dossier=$1
  shift
  cmake -S "$RACINE" -B "$RACINE/$dossier" -G Ninja -Wno-dev "$@" >/dev/null
  cmake --build "$RACINE/$dossier" --parallel "$(nproc)"
}

# The project's own files, NUL-separated, relative to its root: those git
# tracks, as they are in the working tree; outside a git checkout, every file
# but the build folders.
fichiers_du_projet() {
  if git -C "$RACINE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    local fichier
    git -C "$RACINE" ls-files -z --cached | while IFS= read -r -d '' fichier; do
      if [ -e "$RACINE/$fichier" ]; then printf '%s\0' "$fichier"; fi
    done
  else
    (cd "$RACINE" && find . \( -path './build*' -o -path ./fuzzing/build \) -prune \
      -o -type f -print0 | sed -z 's|^\./||')
  fi
}
