#!/usr/bin/env bash
# The desktop window under Xvfb, clicked with real X input: a headless run tells where the home
# screen's Continue is ("print where") and takes reference shots of the home screen and the game
# intro; the window then starts, xdotool clicks Continue, and the window's own shot must show the
# game intro. Arguments: MODIVANE PNGCOMPARE WORK.
set -euo pipefail
modivane=$1 compare=$2 work=$3
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (scripts/setup installs it)"; exit 0; }
done
rm -rf "$work" && mkdir -p "$work"
cat > "$work/where.txt" <<SCRIPT
wait 700
shot $work/home.png
print where introScreen/btnContinue
tap introScreen/btnContinue
wait 200
expect screen gamePlayIntroScreen
shot $work/intro.png
SCRIPT
read -r sx sy < <("$modivane" --headless --data-dir "$work/headless" --script "$work/where.txt" | grep -E '^[0-9.-]+ [0-9.-]+$' | head -1)
echo "Continue at stage $sx $sy"

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
modivane=$1 work=$2 sx=$3 sy=$4
SDL_AUDIODRIVER=dummy "$modivane" --data-dir "$work/window" --smoke-test-frames 300 --smoke-shot "$work/window.png" &
pid=$!
wid=$(xdotool search --sync --onlyvisible --name '^Modivane$' | head -1)
sleep 1.5  # the teaser's 600 ms, in real time
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The stage is letterboxed into the window: scaled to fit whole, centred.
read -r wx wy < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$sx" -v y="$sy" 'BEGIN {
  s = w / 768 < h / 1024 ? w / 768 : h / 1024
  printf "%d %d\n", (w - 768 * s) / 2 + x * s, (h - 1024 * s) / 2 + y * s }')
echo "window ${WIDTH}x${HEIGHT}, clicking at $wx $wy"
xdotool mousemove --window "$wid" "$wx" "$wy" click 1
wait "$pid"
INSIDE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inside.sh" "$modivane" "$work" "$sx" "$sy"
"$compare" "$work/window.png" "$work/intro.png" "$work/home.png"
