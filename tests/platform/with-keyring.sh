#!/usr/bin/env bash
# Runs a command with a desktop secret store of its own: a private session bus with GNOME Keyring on
# it, unlocked with a test password, in a private home that is removed afterwards. Without
# gnome-keyring-daemon the command runs as it is, and the tests that need a store say they skipped.
set -euo pipefail
if ! command -v gnome-keyring-daemon >/dev/null || ! command -v dbus-run-session >/dev/null; then
    exec "$@"
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$home/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export KESTRUN_TEST_KEYRING_HOME="$home"
# shellcheck disable=SC2016 # expanded by the inner shell
dbus-run-session -- bash -c 'printf %s kestrun-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null &&
    exec "$@"' bash "$@"
