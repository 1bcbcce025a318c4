# shellcheck shell=bash
# What .ci/run and .ci/check-install share: each step names itself, and
# whatever fails, the last line says which step and why, and nothing of
# CI's own stays in TMPDIR.

ci_tmp=$(mktemp -d) || {
  echo "ci: cannot make a scratch directory in ${TMPDIR:-/tmp}" >&2
  exit 1
}
current="setting up"
step() {
  current=$*
  printf '\n==> %s\n' "$*"
}
# usage: fail [MESSAGE]
# Without a message, the failure has been named already, by a script that
# this one ran. fail() leaves a mark, so that a failure it has named, even
# inside $(...), is not reported twice.
fail() {
  [ $# -eq 0 ] || printf 'ci: %s\n' "$*" >&2
  : >"$ci_tmp/failed"
  exit 1
}
finish() {
  local status=$?
  if [ "$status" -ne 0 ] && [ ! -e "$ci_tmp/failed" ]; then
    printf 'ci: %s: failed with status %s\n' "$current" "$status" >&2
  fi
  rm -rf "$ci_tmp"
}
trap finish EXIT

# usage: readme_block HEADING N
# Prints the commands of the Nth code block under the README's heading, and
# fails if there is no such block.
readme_block() {
  awk -v heading="$1" -v n="$2" '
    /^## / { section = ($0 == heading); next }
    section && /^```/ { if (inside && count == n) exit; inside = !inside; count += inside; next }
    inside && count == n { print }
    END { exit count < n }' README.md
}
