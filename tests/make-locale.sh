#!/bin/sh
# Builds the German locale that the comma-decimal cases run in, since a
# machine may have none that writes a decimal comma. Without localedef or its
# source for de_DE (Debian's locales package) it reports itself skipped with
# status 77.
#
# Another test run on the same build directory may be reading the locale
# while this one starts, so a locale in place that loads is never changed: a
# new one is built in a directory of its own and put in place whole, by one
# rename. Only one that no longer loads, as after an upgrade of the C
# library, is moved aside for it.
#
# usage: make-locale.sh DIR

dir=$1
locale=$dir/de_DE.UTF-8
loads() {
  [ "$(LOCPATH=$dir LC_ALL=de_DE.UTF-8 env printf %.1f 1.5 2>/dev/null)" = 1,5 ]
}
if [ -d "$locale" ] && loads; then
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
if [ -d "$locale" ] && ! loads; then
  mv -T "$locale" "$new/unloadable" 2>/dev/null
fi
# A run beside this one may have put its own in place first.
mv -T "$new/de_DE.UTF-8" "$locale" 2>/dev/null || loads
