#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it: lintian reports no errors, the libraries it
# needs are in Depends (from dpkg-shlibdeps), and it holds the menu entries, icons, metainfo and man
# pages.
#   debian-package.sh <build-dir>
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(tail -20 "$work/cpack.log")"
deb="$(ls "$work"/out/kestrun_*.deb 2>/dev/null | head -n1)"
[ -n "$deb" ] || fail "no package: $(tail -20 "$work/cpack.log")"
echo "package: $(basename "$deb") ($(stat -c %s "$deb") bytes)"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6network6 libqt6sql6 libqt6sql6-sqlite libqt6keychain1 libc6 qt6-qpa-plugins; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section"
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/kestrun ./usr/bin/hueb ./usr/share/applications/org.kestrun.Kestrun.desktop \
         ./usr/share/metainfo/org.kestrun.Kestrun.metainfo.xml ./usr/share/man/man1/kestrun.1.gz \
         ./usr/share/icons/hicolor/scalable/apps/kestrun.svg ./usr/share/kestrun/servlist.txt; do
    grep -q " $f\$" <<<"$contents" || fail "package lacks $f"
done

# One project address: the package's Homepage is the one the metainfo, the copyright file and both
# programs' About boxes give, and the maintainer writes from that domain.
homepage="$(dpkg-deb -f "$deb" Homepage)"
[ -n "$homepage" ] || fail "no Homepage"
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
grep -q "<url type=\"homepage\">$homepage</url>" "$work/root/usr/share/metainfo/org.kestrun.Kestrun.metainfo.xml" ||
    fail "metainfo gives another address than $homepage"
grep -q "^Source: $homepage\$" "$work/root/usr/share/doc/kestrun/copyright" || fail "copyright gives another address"
for program in kestrun hueb; do
    grep -aq "$homepage" "$work/root/usr/bin/$program" || fail "$program's About gives another address"
done
domain="${homepage#https://}"
grep -q "@$domain>" <<<"$(dpkg-deb -f "$deb" Maintainer)" || fail "maintainer not at $domain"
echo "one address: $homepage"

if command -v lintian >/dev/null; then
    # Errors fail the test; warnings are printed for the reader.
    lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    ! grep -q '^E:' "$work/lintian.log" || fail "lintian reports errors"
else
    echo "note: lintian not installed, skipped"
fi
echo "PASS"
