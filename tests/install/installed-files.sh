#!/usr/bin/env bash
# `cmake --install` into a staging folder: the programs, the shipped lists, the menu entries, icons,
# metainfo and man pages land where a desktop looks for them, validate, and the installed programs
# answer --help and --version without a display.
#   installed-files.sh <build-dir>
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" || fail "install: $(cat "$work/install.log")"
usr="$work/root/usr"

for f in bin/kestrun bin/hueb; do
    [ -x "$usr/$f" ] || fail "$f missing or not executable"
done
for f in servlist.txt rsslist.txt notes.txt; do
    cmp -s "$usr/share/kestrun/$f" "$(dirname "$0")/../../data/$f" || fail "share/kestrun/$f differs from data/$f"
done
[ ! -e "$usr/share/kestrun/khub.txt" ] || fail "a settings file is shipped: the first start would be skipped"
for f in share/applications/org.kestrun.Kestrun.desktop share/applications/org.kestrun.Hueb.desktop \
         share/metainfo/org.kestrun.Kestrun.metainfo.xml \
         share/man/man1/kestrun.1.gz share/man/man1/hueb.1.gz \
         share/doc/kestrun/copyright share/doc/kestrun/changelog.Debian.gz; do
    [ -s "$usr/$f" ] || fail "$f missing"
done
for icon in kestrun hueb; do
    [ -s "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$icon.svg missing"
    for size in 16 24 32 48 64 128 256; do
        png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        [ -s "$png" ] || fail "$png missing"
        # The PNG header holds the width and height as 32-bit big-endian numbers at offset 16.
        dims="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
        [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
    done
done
grep -qx 'Exec=kestrun' "$usr/share/applications/org.kestrun.Kestrun.desktop" || fail "menu entry Exec"
grep -qx 'Icon=kestrun' "$usr/share/applications/org.kestrun.Kestrun.desktop" || fail "menu entry Icon"
gzip -dc "$usr/share/man/man1/kestrun.1.gz" | grep -q -- 'data\\-dir' || fail "kestrun man page"
gzip -dc "$usr/share/man/man1/hueb.1.gz" | grep -q -- '\\-\\-ini' || fail "hueb man page"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
grep -q "release version=\"$version\"" "$usr/share/metainfo/org.kestrun.Kestrun.metainfo.xml" || fail "metainfo version"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$usr"/share/applications/*.desktop || fail "desktop-file-validate"
else
    echo "note: desktop-file-validate not installed, skipped"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$usr/share/metainfo/org.kestrun.Kestrun.metainfo.xml" >"$work/as.log" 2>&1 ||
        fail "appstreamcli: $(cat "$work/as.log")"
else
    echo "note: appstreamcli not installed, skipped"
fi
if command -v man >/dev/null; then
    for page in kestrun hueb; do
        warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null || true)"
        [ -z "$warnings" ] || fail "man $page: $warnings"
    done
fi

# Without a display: the help and the version come before any window.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$usr/bin/kestrun" --version | grep -qx "kestrun $version" || fail "kestrun --version"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$usr/bin/hueb" --version | grep -qx "hueb $version" || fail "hueb --version"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$usr/bin/hueb" --help | grep -q -- '--ini <file>' || fail "hueb --help"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$usr/bin/hueb" a.ini b.ini 2>/dev/null; rc=$?
set -e
[ "$rc" -eq 2 ] || fail "hueb with two files ended with $rc"
echo "PASS"
