#!/bin/sh
# Runs a test that does not go through run.sh in an environment of its own,
# so that its verdict is the same whatever the caller's holds: PATH, to find
# its tools, I18NPATH, where the locale sources are, if it is set, and
# nothing else. Some users export what changes those tools: POSIXLY_CORRECT
# makes localedef fail on the warnings it prints, GROFF_TYPESETTER sends
# groff to another device, and a locale changes what they say.
#
# A test that cannot run here exits with status 77, which CTest reports as
# skipped. Where every test must run, as QUORVATH_TEST_EVERY_CASE set in the
# environment of this run says, it fails instead.
#
# usage: isolate.sh COMMAND [ARG...]

env -i PATH="$PATH" ${I18NPATH+"I18NPATH=$I18NPATH"} "$@"
status=$?
if [ "$status" = 77 ] && [ -n "${QUORVATH_TEST_EVERY_CASE+set}" ]; then
  echo "isolate.sh: fails, as QUORVATH_TEST_EVERY_CASE is set: every test must run"
  exit 2
fi
exit "$status"
