#!/usr/bin/env bash
# Installs the packages of scripts/deps.txt that this machine lacks.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=()
while read -r line || [[ -n $line ]]; do
    name=${line%%#*}
    name=${name//[[:space:]]/}
    if [[ -n $name ]]; then
        packages+=("$name")
    fi
done < scripts/deps.txt

if ! command -v dpkg-query > /dev/null; then
    echo "setup: dpkg-query not found; install these packages by hand: ${packages[*]}" >&2
    exit 1
fi

is_installed() {
    # shellcheck disable=SC2016  # the ${...} is a dpkg-query field, not a shell variable
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2> /dev/null) == installed ]]
}

missing=()
for name in "${packages[@]}"; do
    if ! is_installed "$name"; then
        missing+=("$name")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "setup: all packages present"
    exit 0
fi

if ((EUID != 0)); then
    echo "setup: ${#missing[@]} packages missing; install them with:" >&2
    echo "sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

# Another apt run (an install elsewhere, unattended upgrades) may hold apt's locks:
# wait for it, up to five minutes, rather than fail.
apt_deadline=$((SECONDS + 300))
apt_log=$(mktemp)
trap 'rm -f "$apt_log"' EXIT
apt_get() {
    local status
    while true; do
        status=0
        LC_ALL=C apt-get "$@" 2>&1 | tee "$apt_log" || status=$?
        if ((status == 0 || SECONDS >= apt_deadline)) || ! grep -q 'Could not get lock' "$apt_log"
        then
            return "$status"
        fi
        echo "setup: apt is busy; retrying in 5 s"
        sleep 5
    done
}

echo "setup: installing ${#missing[@]} packages: ${missing[*]}"
apt_get update
DEBIAN_FRONTEND=noninteractive apt_get install -y "${missing[@]}"
echo "setup: installed ${#missing[@]} packages"
