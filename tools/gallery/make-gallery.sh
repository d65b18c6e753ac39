#!/bin/sh
# Renders every look of the list control and composes docs/images/morphlistbox-gallery.png.
# Usage: tools/gallery/make-gallery.sh <build folder>
set -eu
build=${1:?usage: make-gallery.sh <build folder>}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/morphlistbox_gallery" "$work"
montage "$work"/*.png -tile 5x -geometry +8+8 -background '#dddddd' \
    -font DejaVu-Sans -pointsize 10 -label '%t' "$root/docs/images/morphlistbox-gallery.png"
echo "$root/docs/images/morphlistbox-gallery.png"
