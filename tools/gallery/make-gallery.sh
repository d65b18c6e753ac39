#!/bin/sh
# Renders every look of the list control and composes docs/images/morphlistbox-gallery.png.
# Usage: tools/gallery/make-gallery.sh <build folder>
set -eu
build=${1:?usage: make-gallery.sh <build folder>}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/morphlistbox_gallery" "$work"
montage -font DejaVu-Sans -pointsize 11 -label '%t' "$work"/*.png -tile 5x -geometry +8+4 -background '#dddddd' \
    "$root/docs/images/morphlistbox-gallery.png"
echo "$root/docs/images/morphlistbox-gallery.png"
