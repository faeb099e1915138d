#!/usr/bin/env bash
# Runs a command inside a throw-away PostgreSQL 15 cluster made by
# pg_virtualenv (loopback and a Unix socket only, dropped at the end) where
# the build's extension can be created: its files installed under a scratch
# DESTDIR that the server reads through Debian's extension_destdir, the
# library found through the cluster's environment file. The command gets
# PGHOST, PGPORT, PGUSER and PGPASSWORD from pg_virtualenv.
# usage: grappe_postgresql.sh BUILD_DIR LIBRARY_DIR COMMAND [ARGUMENTS...]
set -euo pipefail
construction=$1
bibliotheque=$(cd "$2" && pwd)
shift 2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# The server runs as the postgres user: it must read what it loads.
chmod 755 "$travail"
DESTDIR=$travail/destdir cmake --install "$construction" --component postgresql --prefix /usr \
  >/dev/null
printf "LD_LIBRARY_PATH = '%s'\n" "$bibliotheque" >"$travail/environnement"
# A free port: the cluster's own folder (-t) does not know of other clusters.
PGPORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export PGPORT
# UTF-8 whatever the caller's locale.
pg_virtualenv -t -v 15 -c "--environment=$travail/environnement" -i "--encoding=UTF8 --locale=C.UTF-8" \
  -o "extension_destdir=$travail/destdir" -o "listen_addresses=localhost" "$@"
