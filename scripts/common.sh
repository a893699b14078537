# What the scripts share. Sourcing this moves to the repository's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# require PACKAGE:PROBE...
# Installs each Debian package whose probe, a command or an absolute path, is not there.
require() {
  local entry probe missing=()
  for entry in "$@"; do
    probe=${entry#*:}
    [[ $probe == /* && -e $probe ]] || command -v "$probe" >/dev/null || missing+=("${entry%%:*}")
  done
  ((${#missing[@]})) || return 0

  if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "Please install what Debian calls: ${missing[*]}" >&2
    exit 1
  fi
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing ${missing[*]}" >&2
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]
build() {
  require cmake:cmake ninja-build:ninja
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" ${2:+--target "${@:2}"}
}
