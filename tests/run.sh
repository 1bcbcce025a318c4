#!/usr/bin/env bash
# Runs a command line as a user would type it at a prompt, with the program
# under test first on PATH as `quorvath`, and compares its standard output,
# standard error and exit status with what is wanted, byte for byte.
#
# usage: run.sh PROGRAM SECONDS STATUS STDOUT-FILE STDERR-FILE COMMAND
#        [REQUIRES [NAME=VALUE...]]
#
# COMMAND runs in bash with pipefail, so a pipeline's status is the program's
# failure even when a later command succeeds. It runs for SECONDS at most:
# then it is stopped, killed a second later if it ignores that, and the case
# fails as timed out; CTest's own limit comes later, so that the scratch
# directory is always removed. Standard input is /dev/null unless COMMAND
# redirects it. The working directory is an empty scratch directory that
# must stay empty, since the program opens no files of its own: anything
# left in it fails the case. FIFOs, links and other files that COMMAND needs
# go in ../aside.
#
# The exit status is the verdict: 0 when the case passes; 1 when what the
# program did differs from what is wanted, after saying what differs; 2 when
# the harness cannot run the case (its arguments are wrong, a wanted file
# cannot be read, the program is not built or cannot run, its bash is older
# than 5), after saying why. If REQUIRES is given and fails, the case cannot
# run here and reports itself skipped with status 77, or fails with status 2
# where every case must run, as QUORVATH_TEST_EVERY_CASE set in the
# environment of this run says.
#
# A case's verdict must not depend on who runs it, so COMMAND and REQUIRES
# get an environment of their own: PATH, with the program's directory first;
# SHELL, naming a shell that reads no start-up files, for the tools that
# start one (script does); TMPDIR, if set; and the NAME=VALUE settings of the
# case. Nothing else of the caller's reaches them: no locale, no shell
# start-up file, option or function. CTest starts this script itself with
# bash -p, which reads no BASH_ENV or ENV file and takes no functions, nor
# SHELLOPTS, BASHOPTS, CDPATH or GLOBIGNORE, from the caller's environment.

set -u
# Decided by the variable itself, which a bash 5 has unless it is unset.
if [ -z "${EPOCHREALTIME+set}" ]; then
  echo "run.sh: needs bash 5 or newer, for the clock in EPOCHREALTIME that" \
    "times a case, which this bash lacks"
  exit 2
fi
if [ $# -lt 6 ]; then
  echo "usage: run.sh PROGRAM SECONDS STATUS STDOUT-FILE STDERR-FILE COMMAND" \
    "[REQUIRES [NAME=VALUE...]]"
  exit 2
fi
program=$1 limit=$2 want_status=$3 want_out=$4 want_err=$5 command=$6
requires=${7-}
shift $(($# < 7 ? $# : 7))

# The status is compared as it is written, and no command ends with one
# above 255: any other form would fail every run as a wrong status.
if [[ ! $want_status =~ ^(0|[1-9][0-9]?[0-9]?)$ ]] || ((want_status > 255)); then
  echo "run.sh: the wanted exit status '$want_status' is not a number" \
    "from 0 to 255 without a leading 0"
  exit 2
fi
# The table's own rule; timeout would read 0 as no limit at all, and bash's
# arithmetic below would read a number with a leading 0 as octal.
case $limit in
'' | 0* | *[!0-9]*)
  echo "run.sh: the time limit '$limit' is not a whole number of seconds" \
    "above 0 without a leading 0"
  exit 2
  ;;
esac
# The table's own rule for a setting; env would run a word without a "=" as
# the command, in place of the case's.
for setting in "$@"; do
  if [[ ! $setting =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; then
    echo "run.sh: the setting '$setting' is not NAME=VALUE"
    exit 2
  fi
done
# A wanted file that is missing would otherwise read as output that differs.
for file in "$want_out" "$want_err"; do
  if [ ! -r "$file" ] || [ -d "$file" ]; then
    echo "run.sh: cannot read the wanted output '$file'"
    exit 2
  fi
done

# Named so or not, with a "/" at its end or not, a directory is no program.
if [ -d "$program" ]; then
  echo "run.sh: the program is a directory: $program"
  exit 2
fi
# The cases start the program as quorvath, from its directory on PATH: one
# of another name would leave them to start whatever quorvath stands there.
if [ "${program##*/}" != quorvath ]; then
  echo "run.sh: the program must be named quorvath, as the cases start it:" \
    "$program"
  exit 2
fi
# A CDPATH of the caller's would have cd look for a relative directory
# elsewhere first. A program that is missing is not built; only where its
# directory is the top of a build of quorvath would cmake --build make it.
dir=$(CDPATH='' cd "$(dirname "$program")" 2>/dev/null && pwd)
if [ -L "$program" ] && [ ! -e "$program" ]; then
  echo "run.sh: the program is a link to nothing: $program"
  exit 2
elif [ ! -e "$program" ]; then
  if [ -z "$dir" ]; then
    where=", nor its directory"
  elif grep -qx 'CMAKE_PROJECT_NAME:STATIC=quorvath' "$dir/CMakeCache.txt" 2>/dev/null; then
    where="; build it first with: cmake --build $(printf %q "$dir")"
  else
    where=", and its directory holds no build of quorvath"
  fi
  echo "run.sh: the program is not built: there is no $program$where"
  exit 2
elif [ ! -x "$program" ]; then
  echo "run.sh: the program is not executable: $program"
  exit 2
fi
environment=(PATH="$dir:$PATH" SHELL=/bin/sh ${TMPDIR+"TMPDIR=$TMPDIR"} "$@")

# A PATH that the program's directory cannot lead would have the case test
# some other quorvath, or none.
if [[ $dir == *:* ]]; then
  echo "run.sh: the program's directory cannot lead the case's PATH, which" \
    "would cut it at the ':' it holds: $dir"
  exit 2
fi
found=$(env -i "${environment[@]}" sh -c 'command -v quorvath')
if [ "$found" != "$dir/quorvath" ]; then
  echo "run.sh: the case's PATH finds ${found:-no quorvath} in place of" \
    "$dir/quorvath"
  exit 2
fi

if [ -n "$requires" ] &&
  ! env -i "${environment[@]}" bash -c "$requires" >/dev/null 2>&1; then
  if [ -n "${QUORVATH_TEST_EVERY_CASE+set}" ]; then
    echo "run.sh: cannot run, as this does not hold here: $requires"
    echo "run.sh: fails, as QUORVATH_TEST_EVERY_CASE is set: every case must run"
    exit 2
  fi
  echo "skipped, as this does not hold here: $requires"
  exit 77
fi

tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/work" "$tmp/aside"

# timeout exits with 124 when its stop ended the command, and with 137 when
# it had to kill it, of which bash would print a "Killed" line of its own; a
# command that ends before its limit has passed gave either status itself.
# The clock is read in microseconds, as its digits alone, since the decimal
# point follows the caller's locale.
started=${EPOCHREALTIME//[!0-9]/}
{
  (
    cd "$tmp/work" &&
      exec timeout -k 1 "$limit" env -i "${environment[@]}" \
        bash -o pipefail -c "$command"
  ) </dev/null >"$tmp/out" 2>"$tmp/err"
} 2>/dev/null
status=$? ended=${EPOCHREALTIME//[!0-9]/}

# usage: same NAME GOT-FILE WANT-FILE
# The lines show at once which one is wrong; the bytes show what the lines
# cannot, such as a blank at the end or a missing final line feed.
same() {
  cmp -s "$3" "$2" && return
  echo "$1 differs; the lines wanted (-) and got (+):"
  diff -u --label want --label got "$3" "$2"
  echo "got, byte by byte:"
  od -c "$2"
  echo "want:"
  od -c "$3"
  return 1
}

ok=true
if { [ "$status" = 124 ] || [ "$status" = 137 ]; } &&
  (((ended - started) / 1000000 >= limit)); then
  echo "timed out after $limit second$([ "$limit" = 1 ] || echo s)"
  ok=false
elif [ "$status" != "$want_status" ]; then
  echo "exit status: got $status, want $want_status"
  ok=false
fi
same stdout "$tmp/out" "$want_out" || ok=false
same stderr "$tmp/err" "$want_err" || ok=false
left=$(cd "$tmp/work" && find . -mindepth 1)
if [ -n "$left" ]; then
  echo "left in the working directory:"
  echo "$left"
  ok=false
fi
$ok
