# Shared by the scripts at the root: the packages of the build and the tests,
# and a configure-and-build step. Sourced, not run.

PAQUETS_CONSTRUCTION=(cmake g++ ninja-build libgtest-dev libbenchmark-dev tzdata
  qt6-base-dev libqt6svg6 fonts-liberation desktop-file-utils)
# What the tests use beyond the build: hardening-check, memcheck.
PAQUETS_TESTS=(devscripts valgrind)
# What the benchmarks use beyond the build: GNU time, for a child's peak memory.
PAQUETS_BANCS=(time)

# construire DOSSIER [cmake options...]
construire() {
  local dossier=$1
  shift
  cmake -S "$RACINE" -B "$RACINE/$dossier" -G Ninja -Wno-dev "$@" >/dev/null
  cmake --build "$RACINE/$dossier" --parallel "$(nproc)"
}
