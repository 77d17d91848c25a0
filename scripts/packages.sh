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

  root_or_sudo "these packages are missing: ${missing[*]}" "install them"
  echo "$(basename "$0"): installing ${missing[*]}"
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
}

# Generates the locales named as arguments (e.g. ja_JP.UTF-8) that are still missing, through Debian's
# /etc/locale.gen so that a later locale-gen keeps them. Needs the locales package.
generate_missing_locales() {
  local available missing=() name
  available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
  for name in "$@"; do
    # locale -a lists ja_JP.UTF-8 as ja_JP.utf8.
    grep -qxF "$(tr '[:upper:]' '[:lower:]' <<<"${name/%.UTF-8/.utf8}")" <<<"$available" || missing+=("$name")
  done
  ((${#missing[@]} == 0)) && return 0
  if [[ ! -f /etc/locale.gen ]] || ! command -v locale-gen >/dev/null; then
    echo "$(basename "$0"): no locale-gen here; generate these locales by hand: ${missing[*]}" >&2
    return 0
  fi

  root_or_sudo "these locales are missing: ${missing[*]}" "generate them"
  echo "$(basename "$0"): generating the locales ${missing[*]}"
  local line
  for name in "${missing[@]}"; do
    line="$name ${name##*.}"
    if grep -qxF "# $line" /etc/locale.gen; then
      "${SUDO[@]}" sed -i "s/^# $line\$/$line/" /etc/locale.gen
    elif ! grep -qxF "$line" /etc/locale.gen; then
      echo "$line" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${SUDO[@]}" locale-gen </dev/null
}

# Sets SUDO to what runs a command as root here (nothing when root, else sudo), or exits saying what is
# missing ($1) and what an administrator would have to do ($2).
root_or_sudo() {
  SUDO=()
  ((EUID == 0)) && return 0
  if ! command -v sudo >/dev/null; then
    echo "$(basename "$0"): $1" >&2
    echo "Run this script as root, or install sudo, or ask an administrator to $2." >&2
    exit 1
  fi
  SUDO=(sudo)
}
