#!/usr/bin/env bash
# Plays the real program in a real window, with real pointer events. Argument: the build folder.
set -euo pipefail
game=$1/stapelwerk

if [[ -z ${IN_OWN_DISPLAY-} ]]; then
    IN_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24' "$0" "$@"
fi

work=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/heard
unset WAYLAND_DISPLAY

fail() { echo "window.sh: $*" >&2; exit 1; }

eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    fail "never true: $*"
}

stored() { sqlite3 "$work/stapelwerk/progress.sqlite" "SELECT value FROM properties WHERE key = '$1'" 2>/dev/null; }
holds() { [[ $(stored "$1") == "$2" ]]; }
is_heard() { [[ -s $work/heard ]] && (($(tr -d '\0' <"$work/heard" | wc -c) > 0)); }

point() { xdotool mousemove --window "$window" "$1" "$2"; }
tap() { point "$1" "$2"; xdotool click 1; sleep 0.2; }

# Screens are told apart by the colour of one pixel, as "r g b".
pixel() {
    xwd -silent -id "$window" | tail -c $((540 * (960 - $2) * 4 - $1 * 4)) | od -An -tu1 -N3 |
        awk '{print $3, $2, $1}'
}
is_teal() { read -r r g _ <<<"$(pixel "$1" "$2")"; ((g > 150 && r < 100)); }
on_home() { is_teal 225 760; }
on_level_select() { is_teal 469 58; }
on_instructions() { is_teal 394 720; }
in_level() { is_teal 37 43 && ! on_level_select; }

start() {
    "$game" &
    running=$!
    window=$(xdotool search --sync --onlyvisible --name '^Wendel the Box$')
    eventually on_home
    tap 270 760
    eventually on_level_select
    sleep 0.5
}

quit() {
    xdotool windowfocus "$window"
    for screen in "$@"; do
        xdotool key Escape
        eventually "$screen"
    done
    xdotool key Escape
    wait "$running" || fail "the game ended with status $?"
}

fails_in_one_line() {
    local output
    output=$("$@" 2>&1) && fail "no failure: $*"
    [[ $output == stapelwerk:* && $output != *$'\n'* ]] || fail "not one clear line: $output"
}

fails_in_one_line env -u DISPLAY "$game"
cp "$game" "$work/alone"
fails_in_one_line "$work/alone"

start
eventually is_heard
tap 50 58
tap 54 146
eventually holds sound aus
quit on_home

rm "$work/heard"
start
holds sound aus || fail "the sound is on again"
tap 60 162
eventually on_instructions
sleep 1
tap 394 700
tap 394 700

# Held by its middle, the crate does not swing, and lands alike whatever the timing.
point 54 760
xdotool mousedown 1
sleep 0.5
for place in '54 650' '54 560' '160 560' '280 560' '280 600' '280 650'; do
    # shellcheck disable=SC2086
    point $place
    sleep 0.5
done
sleep 2
xdotool mouseup 1
eventually holds Lvl1 1.0
eventually on_level_select
sleep 0.5
tap 144 162
eventually in_level
quit on_level_select on_home
[[ ! -e $work/heard ]] || fail "something was played with the sound off"

# Without a sound device the game runs silent.
rm -r "$work/stapelwerk"
SDL_AUDIODRIVER=none start
quit on_home
