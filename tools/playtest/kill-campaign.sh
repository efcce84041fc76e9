#!/usr/bin/env bash
# Plays the whole campaign on one data folder while killing the game at random moments, and then plays it to its end.
# Fails unless the last run finishes every mission without an error line: a kill may lose the last seconds of play,
# never a campaign.
# Usage: tools/playtest/kill-campaign.sh PLAYTEST FOLDER [KILLS] [SEED]
#   PLAYTEST  the playtest program    FOLDER  a scratch folder, emptied first
#   KILLS     runs to kill (40)       SEED    of the random moments and of the plays (1)
set -euo pipefail

playtest=$1 folder=$2 kills=${3:-40} seed=${4:-1}
RANDOM=$seed
rm -rf "$folder"
mkdir -p "$folder"

summary() { grep -E '^[0-9]+ of [0-9]+ missions' "$1" || true; }

killed=0 runs=0
while ((killed < kills)); do
    # From the middle of the start to a few seconds of play, a tenth of a second apart, and never 0, which is no limit
    # to timeout. Drawn in this shell: a command substitution's shell draws from a seed of its own.
    tenths=$((RANDOM % 60 + 1))
    printf -v moment '%d.%d' $((tenths / 10)) $((tenths % 10))
    runs=$((runs + 1))
    status=0
    timeout --foreground -s KILL "$moment" "$playtest" --data-dir "$folder/data" --seed $((seed + runs)) \
        >"$folder/run.log" 2>&1 || status=$?
    if ((status == 137)); then
        killed=$((killed + 1))
        continue
    fi
    line=$(summary "$folder/run.log")
    echo "run $runs ended by itself (status $status): $line"
    [[ $line =~ ^([0-9]+)\ of\ ([0-9]+) && ${BASH_REMATCH[1]} == "${BASH_REMATCH[2]}" ]] && break
    ((status == 0)) || { cat "$folder/run.log" >&2; exit 1; }
done

status=0
"$playtest" --data-dir "$folder/data" --seed $((seed + runs + 1)) >"$folder/end.log" 2>&1 || status=$?
line=$(summary "$folder/end.log")
echo "after $killed kills in $runs runs: $line"
if ((status != 0)) || ! [[ $line =~ ^([0-9]+)\ of\ ([0-9]+)\ missions.*\ 0\ error\ lines && ${BASH_REMATCH[1]} == "${BASH_REMATCH[2]}" ]]; then
    cat "$folder/end.log" >&2
    exit 1
fi
