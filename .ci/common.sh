# shellcheck shell=bash
# What .ci/run and .ci/check-install share: each step names itself, and
# whatever fails, the last line starting with "ci:" names the step, in the
# words of its "==>" line, and says why, and nothing of CI's own stays in
# TMPDIR.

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
# this one ran. fail() leaves a mark, naming the first step that failed, so
# that a failure it has named, even inside $(...), is not reported twice,
# and so that no script of this run can end in success after it, even where
# the failure was ignored: a script that another runs marks the same file as
# the first.
export QUORVATH_CI_FAILED=${QUORVATH_CI_FAILED:-$ci_tmp/failed}
fail() {
  [ $# -eq 0 ] || printf 'ci: %s: %s\n' "$current" "$*" >&2
  [ -e "$QUORVATH_CI_FAILED" ] || printf '%s\n' "$current" >"$QUORVATH_CI_FAILED"
  exit 1
}
failed_above() {
  printf 'ci: %s: failed above, so not all checks passed\n' \
    "$(head -n 1 "$QUORVATH_CI_FAILED")" >&2
}
finish() {
  local status=$?
  if [ "$status" -ne 0 ] && [ ! -e "$QUORVATH_CI_FAILED" ]; then
    printf 'ci: %s: failed with status %s\n' "$current" "$status" >&2
  elif [ "$status" -eq 0 ] && [ -e "$QUORVATH_CI_FAILED" ]; then
    failed_above
    status=1
  fi
  rm -rf "$ci_tmp"
  exit "$status"
}
trap finish EXIT
# usage: passed STEP
# The last step, which says that every check passed, unless one failed.
passed() {
  if [ -e "$QUORVATH_CI_FAILED" ]; then
    failed_above
    exit 1
  fi
  step "$1"
}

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
