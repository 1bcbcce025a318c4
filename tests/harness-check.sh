#!/usr/bin/env bash
# Runs the harness on a case and passes only if it ends with the wanted
# status and says each line of the wanted text. A harness that fails a wrong
# result for a reason of its own, or skips a case by passing it, would
# otherwise go unseen.
#
# usage: harness-check.sh STATUS TEXT COMMAND...

set -u
want_status=$1 says=$2
shift 2
out=$("$@")
status=$?
printf '%s\n' "$out"
if [ "$status" != "$want_status" ]; then
  echo "harness-check.sh: the harness exited with $status, want $want_status"
  exit 1
fi
while IFS= read -r line; do
  if ! grep -qF -- "$line" <<<"$out"; then
    echo "harness-check.sh: the harness did not say: $line"
    exit 1
  fi
done <<<"$says"
