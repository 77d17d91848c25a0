# Installs the Debian packages named as arguments that are still missing, as root or through sudo.
# Sourced by scripts/setup and scripts/test.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "$(basename "$0"): not a Debian system; install these packages by hand: $*" >&2
    return 0
  fi
  local installed missing=() package
  installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0

  local sudo=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "$(basename "$0"): these packages are missing: ${missing[*]}" >&2
      echo "Run this script as root, or install sudo, or ask an administrator to install them." >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "$(basename "$0"): installing ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
}
