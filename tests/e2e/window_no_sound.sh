#!/usr/bin/env bash
# The desktop window on a machine without a sound card (and no sound server), with SDL left to
# choose its audio driver: the run says so in one line and prints nothing else, none of the sound
# library's own complaints. Arguments: MODIVANE WORK.
set -euo pipefail
modivane=$1 work=$2
command -v xvfb-run >/dev/null || { echo "SKIPPED: xvfb-run is not installed (scripts/setup installs it)"; exit 0; }
if compgen -G "/dev/snd/pcm*" >/dev/null; then echo "SKIPPED: this machine has a sound card"; exit 0; fi
rm -rf "$work" && mkdir -p "$work"
unset SDL_AUDIODRIVER
err=$(xvfb-run -a -s "-screen 0 1024x768x24" "$modivane" --data-dir "$work/data" --smoke-test-frames 10 \
  --smoke-shot "$work/window.png" 2>&1 >/dev/null)
want="[warn] audio: no sound card or sound server found; the game plays without sound"
if [ "$err" != "$want" ]; then
  printf 'stderr was:\n%s\n---\nwanted the one line:\n%s\n' "$err" "$want"
  exit 1
fi
echo "one line: $err"
