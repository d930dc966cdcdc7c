#!/usr/bin/env bash
# A private Firebird server for the tests that work over TCP, run by the
# current user from the installed server binary: its own root folder (the
# installed root's entries and a firebird.conf of its own: loopback only, its
# own port, its own security database), its own lock folder, no system
# service.
#   scripts/servidor-teste.sh inicia <folder> [port]   starts it (a free port when none is given)
#   scripts/servidor-teste.sh para <folder>            stops it and removes the folder
# The server's administrator password is VARNEO_SERVIDOR_SENHA when set, else
# one generated for this server; with a second user without rights on any
# database it is written to <folder>/ambiente (readable by its owner only):
#   porta=<port>  usuario=SYSDBA  senha=<password>  restrito=<user>  senha_restrito=<password>
# VARNEO_SERVIDOR_PAGINAS sets the page cache of each database it opens.
# The start returns once the server accepts connections.
set -euo pipefail

acao="${1:-}"
pasta="${2:-}"
[ -n "$acao" ] && [ -n "$pasta" ] || { echo "usage: $0 inicia|para <folder> [port]" >&2; exit 2; }

servidor_binario() {
  for b in /usr/sbin/firebird /usr/lib/*/firebird/3.0/bin/firebird /opt/firebird/bin/firebird; do
    [ -x "$b" ] && { echo "$b"; return; }
  done
  return 1
}

raiz_instalada() {
  for c in /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird; do
    [ -f "$c/firebird.conf" ] && [ -d "$c/plugins" ] && { echo "$c"; return; }
  done
  return 1
}

porta_livre() {
  # Nothing answers on it (a refused connection).
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

senha_nova() {
  head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20
}

para() {
  [ -f "$pasta/pid" ] || { rm -rf "$pasta"; return 0; }
  local pid
  pid="$(cat "$pasta/pid")"
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    # Waits for the process itself to end (tail follows it), at most 20 s.
    timeout 20 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -rf "$pasta"
}

inicia() {
  local binario instalada porta senha restrito senha_restrito
  binario="$(servidor_binario)" || { echo "no Firebird server binary (package firebird3.0-server)" >&2; exit 2; }
  instalada="$(raiz_instalada)" || { echo "no Firebird engine installed" >&2; exit 2; }
  isql="$(command -v isql-fb || command -v isql)" || { echo "no isql (package firebird3.0-utils)" >&2; exit 2; }
  [ ! -f "$pasta/pid" ] || para
  rm -rf "$pasta"
  mkdir -p "$pasta/raiz/intl" "$pasta/trava" "$pasta/temp"
  chmod 700 "$pasta"
  pasta="$(cd "$pasta" && pwd)"
  for e in "$instalada"/*; do
    case "$(basename "$e")" in
      firebird.conf|databases.conf|intl) ;;
      *) ln -s "$e" "$pasta/raiz/$(basename "$e")" ;;
    esac
  done
  # The character-set module is loaded only as a file of the root's own folder.
  for e in "$instalada"/intl/*; do cp -L "$e" "$pasta/raiz/intl/"; done
  : >"$pasta/raiz/databases.conf"

  senha="${VARNEO_SERVIDOR_SENHA:-$(senha_nova)}"
  restrito=VARNEO_SEM_DIREITOS
  senha_restrito="$(senha_nova)"
  export FIREBIRD="$pasta/raiz" FIREBIRD_LOCK="$pasta/trava" FIREBIRD_TMP="$pasta/temp"

  local tentativa
  for tentativa in 1 2 3 4 5 6 7 8; do
    if [ -n "${3:-}" ]; then porta="$3"; else porta=$(( 20000 + (RANDOM * 32768 + RANDOM) % 40000 )); fi
    porta_livre "$porta" || { [ -z "${3:-}" ] || { echo "port $porta in use" >&2; exit 1; }; continue; }
    cat >"$pasta/raiz/firebird.conf" <<EOF
include $instalada/firebird.conf
ServerMode = Super
RemoteServicePort = $porta
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $pasta/seguranca.fdb
TempCacheLimit = 8M
EOF
    # The page cache of each database, when asked (the benchmark gives the
    # server the embedded engine's).
    [ -z "${VARNEO_SERVIDOR_PAGINAS:-}" ] || echo "DefaultDbCachePages = $VARNEO_SERVIDOR_PAGINAS" >>"$pasta/raiz/firebird.conf"
    if [ ! -f "$pasta/seguranca.fdb" ]; then
      # The users are made through the embedded engine (no server yet); the
      # passwords go through the standard input, never the command line.
      printf "CREATE DATABASE '%s';\n" "$pasta/seguranca.fdb" | "$isql" -q -user SYSDBA >/dev/null
      printf "CREATE USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\nCREATE USER %s PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" \
        "${senha//\'/\'\'}" "$restrito" "$senha_restrito" | "$isql" -q -user SYSDBA "$pasta/seguranca.fdb" >/dev/null
    fi
    setsid "$binario" </dev/null >"$pasta/servidor.log" 2>&1 &
    echo $! >"$pasta/pid"
    local pid
    pid="$(cat "$pasta/pid")"
    # Ready once the port answers; a server that ended (the port taken
    # meanwhile) is started again on another one.
    local pronto=""
    for _ in $(seq 1 600); do
      kill -0 "$pid" 2>/dev/null || break
      if ! porta_livre "$porta"; then pronto=1; break; fi
      sleep 0.05
    done
    if [ -n "$pronto" ]; then
      umask 077
      printf 'porta=%s\nusuario=SYSDBA\nsenha=%s\nrestrito=%s\nsenha_restrito=%s\n' \
        "$porta" "$senha" "$restrito" "$senha_restrito" >"$pasta/ambiente.novo"
      mv "$pasta/ambiente.novo" "$pasta/ambiente"
      echo "Firebird server on 127.0.0.1:$porta (pid $pid)"
      return 0
    fi
    kill -KILL "$pid" 2>/dev/null || true
    rm -f "$pasta/pid"
    [ -z "${3:-}" ] || break
  done
  echo "the server did not start:" >&2
  cat "$pasta/servidor.log" >&2 || true
  exit 1
}

case "$acao" in
  inicia) inicia "$@" ;;
  para) para ;;
  *) echo "usage: $0 inicia|para <folder> [port]" >&2; exit 2 ;;
esac
