#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests: `source scripts/test-server.sh` starts one on
# 127.0.0.1 at a free port in a temporary folder, exports KARTELON_TEST_PG and PGPASSFILE for the
# tests, and removes it all when the sourcing shell exits. The cluster asks for a password (from
# the password file, as a real server would) and does not sync to disk (it lives for one run).
set -euo pipefail

pg_bin=${KARTELON_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
[ -x "$pg_bin/initdb" ] || { echo "test-server.sh: no PostgreSQL server found (initdb)" >&2; exit 1; }

kartelon_pg_dir=$(mktemp -d "${TMPDIR:-/tmp}/kartelon-pg.XXXXXX")
# initdb refuses to run as root: the cluster then belongs to the postgres user.
kartelon_pg_as=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$kartelon_pg_dir"
  kartelon_pg_as=(runuser -u postgres --)
fi

kartelon_pg_stop() {
  "${kartelon_pg_as[@]}" "$pg_bin/pg_ctl" -D "$kartelon_pg_dir/data" -m immediate stop \
    >/dev/null 2>&1 || true
  rm -rf "$kartelon_pg_dir"
}
trap kartelon_pg_stop EXIT

kartelon_pg_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
kartelon_pg_password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
printf '%s\n' "$kartelon_pg_password" >"$kartelon_pg_dir/pw"
chmod 644 "$kartelon_pg_dir/pw"
"${kartelon_pg_as[@]}" "$pg_bin/initdb" -D "$kartelon_pg_dir/data" -U kartelon \
  --pwfile="$kartelon_pg_dir/pw" --auth=scram-sha-256 --encoding=UTF8 --locale=C --no-sync \
  >"$kartelon_pg_dir/initdb.log" 2>&1 || { cat "$kartelon_pg_dir/initdb.log" >&2; exit 1; }
rm -f "$kartelon_pg_dir/pw"
"${kartelon_pg_as[@]}" "$pg_bin/pg_ctl" -D "$kartelon_pg_dir/data" -l "$kartelon_pg_dir/server.log" -w \
  -o "-h 127.0.0.1 -p $kartelon_pg_port -k $kartelon_pg_dir -F -c max_connections=200" start \
  >/dev/null || { cat "$kartelon_pg_dir/server.log" >&2; exit 1; }

export PGPASSFILE="$kartelon_pg_dir/pgpass"
(umask 077 && printf '127.0.0.1:%s:*:kartelon:%s\n' "$kartelon_pg_port" "$kartelon_pg_password" >"$PGPASSFILE")
"$pg_bin/createdb" -h 127.0.0.1 -p "$kartelon_pg_port" -U kartelon kartelon_test
export KARTELON_TEST_PG="postgresql://kartelon@127.0.0.1:$kartelon_pg_port/kartelon_test"
