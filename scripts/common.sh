# What the scripts share. Sourcing this moves to the repository's root.

set -euo pipefail
caller_directory=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# fail MESSAGE
fail() {
  echo "$1" >&2
  exit 1
}

# require PACKAGE:PROBE...
# Installs each Debian package whose probe, a command or an absolute path, is not there.
require() {
  local entry probe missing=()
  for entry in "$@"; do
    probe=${entry#*:}
    [[ $probe == /* && -e $probe ]] || command -v "$probe" >/dev/null || missing+=("${entry%%:*}")
  done
  ((${#missing[@]})) || return 0

  grep -qsx 'ID=debian' /etc/os-release || fail "Please install what Debian calls: ${missing[*]}"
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

# build_windows [TARGET...]
build_windows() {
  require g++-mingw-w64-x86-64-posix:x86_64-w64-mingw32-g++-posix googletest:/usr/src/googletest
  build windows "$@"
}

# scripts/wine calls this too, but installing must not count against a test's time limit.
require_wine() {
  require wine:wine wine64:/usr/lib/wine/wine64 fonts-wine:/usr/share/wine/fonts
}
