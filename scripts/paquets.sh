#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing. As root it runs
# apt-get (updating the lists once); otherwise it prints the command and fails.
# Everything it writes goes to standard error, so that a script's standard
# output holds only what the script itself produces ("./run > rapport.txt").
# Another installation under way is waited for, five minutes at most; then
# apt-get fails with its usual message.
set -euo pipefail
exec 1>&2

attente=300  # seconds

manquants=()
for paquet in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$paquet")
  fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Paquets manquants : ${manquants[*]}"
  echo "Installez-les avec : sudo apt-get update && sudo apt-get install -y ${manquants[*]}"
  exit 1
fi

# apt-get waits for dpkg's lock itself (DPkg::Lock::Timeout), but not for the
# lock of the package lists that "update" takes: that one is tried again here.
mettre_a_jour() {
  local fin=$((SECONDS + attente)) sortie
  while true; do
    if sortie=$(apt-get -o DPkg::Lock::Timeout="$attente" update -qq 2>&1); then
      [ -z "$sortie" ] || printf '%s\n' "$sortie"
      return 0
    fi
    if [[ $sortie != *"/var/lib/apt/lists/lock"* ]] || [ "$SECONDS" -ge "$fin" ]; then
      printf '%s\n' "$sortie"
      return 1
    fi
    sleep 2
  done
}

echo "Installation de : ${manquants[*]}"
mettre_a_jour
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$attente" install -y -qq \
  --no-install-recommends "${manquants[@]}"
