#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing. As root it runs
# apt-get (updating the lists once); otherwise it prints the command and fails.
set -euo pipefail

manquants=()
for paquet in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$paquet")
  fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Paquets manquants : ${manquants[*]}" >&2
  echo "Installez-les avec : sudo apt-get update && sudo apt-get install -y ${manquants[*]}" >&2
  exit 1
fi
echo "Installation de : ${manquants[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}"
