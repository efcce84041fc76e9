#!/usr/bin/env bash
# Runs kill-campaign.sh on stand-ins for the game and for timeout, which write down each moment that a run is given
# and kill it at once. One seed gives the same moments each time, another seed others, and none is 0, which would be
# no limit to timeout.
# Usage: tests/playtest/kill-moments.sh KILL-CAMPAIGN FOLDER
set -euo pipefail

script=$1 folder=$2
kills=300
rm -rf "$folder"
mkdir -p "$folder/bin"
cat >"$folder/bin/timeout" <<'STAND_IN'
#!/usr/bin/env bash
# timeout --foreground -s KILL MOMENT PROGRAM...
echo "$4" >>"$MOMENTS"
exit 137
STAND_IN
cat >"$folder/bin/game" <<'STAND_IN'
#!/usr/bin/env bash
echo "79 of 79 missions, 0 error lines"
STAND_IN
chmod +x "$folder/bin/timeout" "$folder/bin/game"

# draw NAME SEED: the moments of a whole sweep with that seed, in FOLDER/NAME.
draw() {
    MOMENTS=$folder/$1 PATH=$folder/bin:$PATH "$script" "$folder/bin/game" "$folder/play" $kills "$2" >/dev/null
}
draw first 7
draw again 7
draw other 8

failed=0
if ! cmp -s "$folder/first" "$folder/again"; then
    echo "The seed 7 drew two sweeps of moments:" >&2
    diff "$folder/first" "$folder/again" | head -n 10 >&2 || true
    failed=1
fi
if cmp -s "$folder/first" "$folder/other"; then
    echo "The seeds 7 and 8 drew the same moments" >&2
    failed=1
fi
for name in first again other; do
    if (($(wc -l <"$folder/$name") != kills)); then
        echo "A sweep of $kills kills gave $(wc -l <"$folder/$name") moments" >&2
        failed=1
    fi
    if ! awk '!($1 > 0 && $1 <= 6) { print "A moment of " $1 " in " FILENAME; bad = 1 } END { exit bad }' \
        "$folder/$name" >&2; then
        failed=1
    fi
done
exit $failed
