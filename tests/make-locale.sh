#!/bin/sh
# Builds the German locale that the comma-decimal cases run in, since a
# machine may have none that writes a decimal comma. Without localedef or its
# source for de_DE (Debian's locales package) it reports itself skipped with
# status 77.
#
# Another test run on the same build directory may be reading the locale
# while this one starts, so a locale in place is never changed: it is built
# in a directory of its own and put in place whole, by one rename. One that
# is there already was put there so, and is kept.
#
# usage: make-locale.sh DIR

dir=$1
locale=$dir/de_DE.UTF-8
if [ -d "$locale" ]; then
  echo "kept the locale already in place: $locale"
  exit 0
fi
source=${I18NPATH:-/usr/share/i18n}/locales/de_DE
if ! command -v localedef >/dev/null; then
  echo "skipped, as localedef is not installed"
  exit 77
fi
if [ ! -r "$source" ]; then
  echo "skipped, as there is no locale source $source"
  exit 77
fi
mkdir -p "$dir" && new=$(mktemp -d "$dir/.de_DE.UTF-8.XXXXXX") || exit 1
trap 'rm -rf "$new"' EXIT
trap 'exit 1' HUP INT TERM
localedef -i de_DE -f UTF-8 "$new/de_DE.UTF-8" || exit 1
# A run beside this one may have put its own in place first.
mv -T "$new/de_DE.UTF-8" "$locale" 2>/dev/null || [ -d "$locale" ]
