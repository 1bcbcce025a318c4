#!/bin/sh
# Builds the German locale that the comma-decimal cases run in, since a
# machine may have none that writes a decimal comma. Without localedef or its
# source for de_DE (Debian's locales package) it reports itself skipped with
# status 77.
#
# usage: make-locale.sh DIR

dir=$1
source=${I18NPATH:-/usr/share/i18n}/locales/de_DE
if ! command -v localedef >/dev/null; then
  echo "skipped, as localedef is not installed"
  exit 77
fi
if [ ! -r "$source" ]; then
  echo "skipped, as there is no locale source $source"
  exit 77
fi
mkdir -p "$dir" && localedef -i de_DE -f UTF-8 "$dir/de_DE.UTF-8"
