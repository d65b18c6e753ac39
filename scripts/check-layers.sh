#!/usr/bin/env bash
# Fails when a source of a logic library includes a Qt Widgets header:
#   check-layers.sh <file listing the logic libraries' sources, one a line>
# The widget headers are the names Qt's own QtWidgets module ships, so a new one cannot slip through.
set -euo pipefail
list="${1:?list of logic sources}"
widgets_dir="$(pkg-config --variable=includedir Qt6Widgets 2>/dev/null)/QtWidgets"
[ -d "$widgets_dir" ] || widgets_dir="$(dirname "$(find /usr/include -path '*QtWidgets/QWidget' -print -quit)")"
[ -d "$widgets_dir" ] || { echo "QtWidgets headers not found"; exit 1; }

# Both spellings count, the class header (QWidget) and the file behind it (qwidget.h), in angle
# brackets or quotes alike.
names="$(find "$widgets_dir" -maxdepth 1 -type f \( -name 'Q*' -o -name 'q*.h' \) -printf '%f\n' | sort -u |
    sed 's/\./\\./g' | paste -sd'|')"
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](QtWidgets(/[^>\"]*)?|${names})[>\"]"

status=0
count=0
while IFS= read -r file; do
    [ -n "$file" ] || continue
    count=$((count + 1))
    if grep -EnH "$pattern" "$file"; then
        status=1
    fi
done < "$list"
[ "$count" -gt 0 ] || { echo "no logic sources listed in $list"; exit 1; }
if [ "$status" -ne 0 ]; then
    echo "A logic library includes a widget header (above). Move the widget code into a widget library."
else
    echo "$count logic sources, no widget header."
fi
exit "$status"
