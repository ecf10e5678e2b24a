#!/usr/bin/env bash
# Starts the real program under Xvfb and drives it with the mouse and keyboard:
# generate, then a sweep in an enlarged window. Checks the screenshots for list
# text and for the red and green curves in the first chart, none in the second.
# Usage: smoke.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
APP="$1"
OUT="$2"
mkdir -p "$OUT"

for tool in Xvfb xdotool convert import; do
    command -v "$tool" >/dev/null || { echo "smoke: $tool is missing"; exit 1; }
done

exec 3< <(Xvfb -displayfd 1 -screen 0 1400x800x24 -nolisten tcp 2>/dev/null)
XVFB_PID=$!
read -r -t 20 DISPLAY_NUMBER <&3 || { echo "smoke: Xvfb did not start"; exit 1; }
export DISPLAY=":$DISPLAY_NUMBER"
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

QT_QPA_PLATFORM=xcb "$APP" &
APP_PID=$!

WINDOW=""
for _ in $(seq 100); do
    WINDOW=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) && [ -n "$WINDOW" ] && break
    sleep 0.1
done
[ -n "$WINDOW" ] || { echo "smoke: the window did not appear"; exit 1; }
sleep 0.5

# Without a window manager the window's client area starts at its design position.
LEFT=439
TOP=42
click() { xdotool mousemove $((LEFT + $1)) $((TOP + $2)) click 1; sleep 0.3; }

# Fraction of pixels in a client-area rectangle (x y w h) that match an fx test.
fraction() {
    convert "$1" -crop "$4x$5+$((LEFT + $2))+$((TOP + $3))" +repage \
        -fx "$6" -format '%[fx:mean]' info:
}
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

DARK='(r+g+b)/3<0.5'
RED='r>0.7&&g<0.3&&b<0.3'
GREEN='g>0.35&&r<0.25&&b<0.25'

import -window root "$OUT/smoke-start.png"
before=$(fraction "$OUT/smoke-start.png" 26 210 125 260 "$DARK")

click 88 120 # Button1
import -window root "$OUT/smoke-generate.png"
after=$(fraction "$OUT/smoke-generate.png" 26 210 125 260 "$DARK")
echo "smoke: dark pixels in the first list: before $before, after generate $after"
more_than "$after" 0.005 || { echo "smoke: no list text after Button1"; exit 1; }
more_than 0.001 "$before" || { echo "smoke: the first list was not empty at start"; exit 1; }

# Enlarge the window so the sweep button and both charts are in view.
xdotool windowsize "$WINDOW" 960 700
sleep 0.5
click 180 119 # the count field
xdotool key ctrl+a type 200
click 900 372 # Button3
sleep 4
import -window root "$OUT/smoke-sweep.png"
red=$(fraction "$OUT/smoke-sweep.png" 392 56 457 313 "$RED")
green=$(fraction "$OUT/smoke-sweep.png" 392 56 457 313 "$GREEN")
red2=$(fraction "$OUT/smoke-sweep.png" 392 384 457 289 "$RED")
green2=$(fraction "$OUT/smoke-sweep.png" 392 384 457 289 "$GREEN")
echo "smoke: Chart1 red $red green $green; Chart2 red $red2 green $green2"
more_than "$red" 0.001 || { echo "smoke: no red curve in Chart1"; exit 1; }
more_than "$green" 0.001 || { echo "smoke: no green curve in Chart1"; exit 1; }
# Chart2's legend shows a red and a green marker; its plot shows no curve.
more_than 0.0005 "$red2" || { echo "smoke: red in Chart2's plot"; exit 1; }
more_than 0.0005 "$green2" || { echo "smoke: green in Chart2's plot"; exit 1; }
echo "smoke: passed; screenshots in $OUT"
