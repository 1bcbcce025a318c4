#!/bin/sh
# Checks a manual page as man, whatis and man -k read it: its NAME section
# must parse, groff must have nothing to warn about, and its title line must
# name the page, section 1 and the version. Without groff or lexgrog (from
# man-db) it reports itself skipped with status 77.
#
# usage: manual-page.sh PAGE VERSION

page=$1 version=$2
for tool in groff lexgrog; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped, as $tool is not installed"
    exit 77
  fi
done

ok=true
# whatis and man -k find a page only through its NAME section, which groff
# does not check.
if ! lexgrog "$page" >/dev/null; then
  echo "lexgrog cannot read the NAME section of $page"
  ok=false
fi
# The check must first see the warning about a page with a known fault, an
# unknown macro, before its silence on this one is trusted.
warnings() { groff -man -ww -z "$@" 2>&1; }
if [ -z "$(printf '.TH FAULTY 1\n.SH NAME\nfaulty \\- a page\n.XX\n' | warnings)" ]; then
  echo "the check of groff's warnings does not see them: it passed a page with an unknown macro"
  exit 1
fi
warnings=$(warnings "$page")
if [ -n "$warnings" ]; then
  printf 'groff warns about %s:\n%s\n' "$page" "$warnings"
  ok=false
fi
title=$(grep -m 1 '^\.TH' "$page")
case $title in
".TH QUORVATH 1 "*" \"quorvath $version\" "*) ;;
*)
  echo "the title line of $page is: $title"
  echo "want one that names QUORVATH, section 1 and \"quorvath $version\""
  ok=false
  ;;
esac
$ok
