#!/usr/bin/env bash
# Builds Quorva and starts it. The arguments go to the game: see "Command line" in the README.
#
# Preferences, stamps and saves are kept in $XDG_DATA_HOME/quorva, unless a "ddir" argument names another directory.
# A local save server runs for as long as the game does, unless QUORVA_API_HOST names one to use instead.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

DATA=$(realpath -m -- "${XDG_DATA_HOME:-$HOME/.local/share}/quorva")

# Fills ARGUMENTS. The game enters its data directory first, so the path after "open" is made absolute.
prepare_arguments() {
    ARGUMENTS=(ddir "$DATA")
    while (($#)); do
        if [[ $1 == open && -n ${2:-} ]]; then
            ARGUMENTS+=(open "$(realpath -m -- "$2")")
            shift 2
        elif [[ $1 == ddir && $# -gt 1 ]]; then
            ARGUMENTS+=(ddir "$2")
            shift 2
        else
            ARGUMENTS+=("$1")
            shift
        fi
    done
}

stop_children() {
    local children
    children=$(jobs -p)
    [[ -z $children ]] || kill $children 2>/dev/null || true
    wait
}

# Returns when the server listens, or has given up, as it does when an earlier game's server has the port.
start_server() {
    coproc SERVER { exec "$ROOT/build/release/quorva-server" --data "$DATA/server"; }
    read -r -t 30 -u "${SERVER[0]:-}" 2>/dev/null || echo "No save server of its own for this game." >&2
}

install_packages "${BUILD_PACKAGES[@]}"
build release quorva quorva-server

mkdir -p "$DATA"
prepare_arguments "$@"
trap stop_children EXIT
[[ -n ${QUORVA_API_HOST:-} ]] || start_server

# In the background, so that a signal to this script is handled at once and ends both programs.
"$ROOT/build/release/quorva" "${ARGUMENTS[@]}" <&0 &
wait $!
