#!/usr/bin/env bash
# Builds, then remakes what comes of the sample scenes in assets/samples: a save for each scene in
# assets/samples/saves, and the README's pictures in docs/images: the game screen with volcano-valley after 240
# frames, and the save browser of the game in a real window against a new stand-in server, which holds the samples.
# Each file comes out the same, byte for byte, on every run.
set -euo pipefail
shopt -s nullglob
source "$(dirname "$0")/setup.sh"
cd "$ROOT"

SAMPLES=assets/samples
GAME_PICTURE_SCENE=$SAMPLES/volcano-valley.lua
GAME_PICTURE_FRAMES=240

install_packages "${BUILD_PACKAGES[@]}" xvfb xdotool

# The server embeds the saves, so it is built once they are made.
build release quorva-samples
scenes=("$SAMPLES"/*.lua)
((${#scenes[@]})) || { echo "No scenes in $SAMPLES" >&2; exit 1; }
build/release/quorva-samples saves "$SAMPLES/saves" "${scenes[@]}"
for save in "$SAMPLES"/saves/*.kgs; do
    [[ -e $SAMPLES/$(basename "$save" .kgs).lua ]] || rm -v -- "$save"
done

build release quorva quorva-server
build/release/quorva-samples picture "$GAME_PICTURE_SCENE" "$GAME_PICTURE_FRAMES" docs/images/game.png
QUORVA_PROGRAM=$ROOT/build/release/quorva QUORVA_SERVER=$ROOT/build/release/quorva-server \
    python3 -B tools/samples/save_browser.py docs/images/save-browser.png
