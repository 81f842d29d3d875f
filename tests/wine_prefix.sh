# shellcheck shell=bash
# Sourced by the tests that run Windows programs under Wine: points Wine at a prefix of its own in
# FOLDER, which keeps Wine's caches too, so that the home and desktop of whoever runs the suite
# stay untouched. Neither Mono nor Gecko is asked for, nor Wine's menu builder started, which
# would copy a program's shortcuts into the menu of that user.
use_wine_prefix() { # FOLDER
  export WINEPREFIX=$1/prefix HOME=$1/home WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
}
