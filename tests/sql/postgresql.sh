#!/usr/bin/env bash
# The PostgreSQL extension in a throw-away PostgreSQL 15 cluster made by
# pg_virtualenv (loopback and a Unix socket only, dropped at the end): the
# extension's files installed under a scratch DESTDIR that the server reads
# through Debian's extension_destdir, the library found through the
# cluster's environment file. Then postgresql_test.py runs against it.
# usage: postgresql.sh BUILD_DIR REPORT_TOOL PYTHON3 LIBRARY_DIR
set -euo pipefail
construction=$1
outil=$2
python=$3
bibliotheque=$(cd "$4" && pwd)
ici=$(cd "$(dirname "$0")" && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# The server runs as the postgres user: it must read what it loads.
chmod 755 "$travail"
DESTDIR=$travail/destdir cmake --install "$construction" --component postgresql --prefix /usr \
  >/dev/null
# A free port: the cluster's own folder (-t) does not know of other clusters.
PGPORT=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export PGPORT
printf "LD_LIBRARY_PATH = '%s'\n" "$bibliotheque" >"$travail/environnement"
pg_virtualenv -t -v 15 -c "--environment=$travail/environnement" \
  -o "extension_destdir=$travail/destdir" -o "listen_addresses=localhost" \
  "$python" "$ici/postgresql_test.py" "$outil"
