#!/bin/sh
# Runs the program the way a shell user would and compares its standard
# output, standard error and exit status with what is wanted, byte for byte.
#
# usage: run.sh PROGRAM STATUS STDOUT-FILE STDERR-FILE [WORDS]
#
# WORDS are the arguments and redirections typed after the program's name;
# they go through the shell, so quoting and redirections work as at a prompt.
# Standard input is /dev/null unless WORDS redirect it.

set -u
program=$1 want_status=$2 want_out=$3 want_err=$4 words=${5-}

tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

eval "\"\$program\" $words" </dev/null >"$tmp/out" 2>"$tmp/err"
status=$?

ok=true
if [ "$status" -ne "$want_status" ]; then
  echo "exit status: got $status, want $want_status"
  ok=false
fi
for stream in out err; do
  eval "want=\$want_$stream"
  if ! cmp -s "$want" "$tmp/$stream"; then
    echo "std$stream differs; got:"
    od -c "$tmp/$stream"
    echo "want:"
    od -c "$want"
    ok=false
  fi
done
$ok
