#!/bin/sh
# CPU time of the program while the user does nothing with one object selected: starts it on a virtual
# 1920 × 1080 screen (with PROJECT if given), clicks the middle of the window (where the default plane or
# the project shows an object; "bench_frame --write-projects DIR" writes sphere.kelvarion3d
# for this) and prints the share of one core used from 1 to 6 s, 6 to 11 s and 20 to 25 s after the click.
#
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/gl/idle_cpu.sh build/release/src/app/kelvarion3d [PROJECT]
# Needs xdotool and bc. K3D_IDLE_CLICK=0 leaves the selection empty (for comparison).
set -eu
program=$1
shift
"$program" "$@" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep "${K3D_IDLE_SETTLE:-12}" # start-up and the project's glides
window=$(xdotool search --sync --onlyvisible --pid "$pid" | tail -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# K3D_IDLE_AT="X Y" clicks there instead (window coordinates): "47 107" is the "Punkt" button of the
# creation bar, which makes a new point and selects it — the usual state while working.
if [ -n "${K3D_IDLE_AT:-}" ]; then
    set -- $K3D_IDLE_AT
    xdotool mousemove --window "$window" "$1" "$2"
else
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2))
fi
[ "${K3D_IDLE_CLICK:-1}" = 0 ] || xdotool click 1
# Off the button again, so no hover or tooltip is drawn while idle.
[ -z "${K3D_IDLE_AT:-}" ] || xdotool mousemove --window "$window" $((WIDTH - 10)) $((HEIGHT - 10))
start=$(date +%s.%N)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
window_share() { # from to (seconds after the click)
    now=$(date +%s.%N)
    wait_s=$(echo "$1 - ($now - $start)" | bc)
    case $wait_s in -*) wait_s=0 ;; esac
    sleep "$wait_s"
    a=$(ticks)
    sleep "$(echo "$2 - $1" | bc)"
    b=$(ticks)
    echo "$1-$2 s: $(echo "scale=1; 100 * ($b - $a) / $hz / ($2 - $1)" | bc) % of one core"
}
window_share 1 6
window_share 6 11
window_share 20 25
