#!/usr/bin/env bash
# Assistive tools see a list control's rows over AT-SPI and pick one through its action.
# Runs under tests/e2e/with-x.sh; starts its own session bus and accessibility bus. Needs KESTRUN_BIN_DIR.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KESTRUN_A11Y_SESSION:-}" ]; then
    export KESTRUN_A11Y_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
bin="$(cd "${KESTRUN_BIN_DIR:?}" && pwd)"
work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=("$!")
a11y=""
for _ in $(seq 1 100); do
    a11y="$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p")" || true
    [ -n "$a11y" ] && break
    sleep 0.05
done
[ -n "$a11y" ] || fail "no accessibility bus"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin/morphlistbox_a11y_probe" >"$work/probe.out" 2>"$work/probe.err" &
pids+=("$!")

call() { gdbus call --address "$a11y" --dest "$1" --object-path "$2" --method "$3" "${@:4}"; }
prop() { call "$1" "$2" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$3"; }
# (bus name, object path) pairs from a GetChildren reply.
pairs() { grep -o "('[^']*', objectpath '[^']*')\|('[^']*', '/[^']*')" | sed "s/('\([^']*\)', \(objectpath \)\?'\([^']*\)')/\1 \3/"; }

# Find the application's list: the registry's children are the applications; walk down to role List (31).
list=""
for _ in $(seq 1 100); do
    while read -r bus path; do
        [ -n "$bus" ] || continue
        todo=("$path")
        while [ "${#todo[@]}" -gt 0 ]; do
            p="${todo[0]}"; todo=("${todo[@]:1}")
            role="$(call "$bus" "$p" org.a11y.atspi.Accessible.GetRole 2>/dev/null |
                sed -n 's/.*uint32 \([0-9]*\).*/\1/p')" || continue
            if [ "$role" = "31" ]; then list="$bus $p"; break 2; fi
            while read -r _ cp; do [ -n "$cp" ] && todo+=("$cp"); done \
                < <(call "$bus" "$p" org.a11y.atspi.Accessible.GetChildren 2>/dev/null | pairs)
        done
    done < <(call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.a11y.atspi.Accessible.GetChildren 2>/dev/null | pairs)
    [ -n "$list" ] && break
    sleep 0.1
done
[ -n "$list" ] || fail "no list found over AT-SPI: $(cat "$work/probe.err")"
read -r bus path <<<"$list"

prop "$bus" "$path" Name | grep -q "Servers" || fail "list name: $(prop "$bus" "$path" Name)"
mapfile -t rows < <(call "$bus" "$path" org.a11y.atspi.Accessible.GetChildren | pairs | cut -d' ' -f2)
[ "${#rows[@]}" = 4 ] || fail "expected 4 rows, got ${#rows[@]}"
prop "$bus" "${rows[2]}" Name | grep -q "Charlie canyon" || fail "row 2 name: $(prop "$bus" "${rows[2]}" Name)"
call "$bus" "${rows[2]}" org.a11y.atspi.Accessible.GetRole | grep -q "uint32 32," \
    || fail "row role: $(call "$bus" "${rows[2]}" org.a11y.atspi.Accessible.GetRole)"

# Pick the third row through its first action (press): the host hears Click with it selected.
call "$bus" "${rows[2]}" org.a11y.atspi.Action.DoAction 0 >/dev/null
for _ in $(seq 1 100); do grep -q "Click" "$work/probe.out" && break; sleep 0.05; done
grep -q "^Click 2 Charlie canyon$" "$work/probe.out" || fail "pick: $(cat "$work/probe.out")"
echo "a11y e2e: ok"
