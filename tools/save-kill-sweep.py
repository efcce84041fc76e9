#!/usr/bin/env python3
"""Kills a short run of the game at each rename that it makes in turn, starts it again on what the kill left, and
counts the kills after which the records are not those of one whole save.

The saves of a run are told apart by time: the renames of one save into the save folder follow each other within
milliseconds, and saves are the saving interval apart. A kill inside a save must leave, once the game has started
again, the records of the save before it or those of the save itself: the same as a kill at the save's first rename, or
as one at the first rename after it. Every start must also find the records whole: no journal left behind, and nothing
kept aside as damaged.

Usage: tools/save-kill-sweep.py [--playtest PATH] [--seed N] [--minutes M] [--jobs N] [--keep DIR]
Needs strace. Prints one line for each kill that fails, then the figures.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

RENAME = re.compile(r'^\d+\s+([\d.]+) rename\("([^"]*)", "([^"]*)"\) = 0')
JOURNAL = "save.journal"
SAVE_GAP = 0.05  # seconds: far more than a frame, far less than the saving interval, in a run that goes 50 times faster


def record_text(data):
    """The JSON text of a hashed record: the hash's length and the hash, the text's length in UTF-16 units, then the
    text after its byte count, seven bits to a byte."""
    (hash_length,) = struct.unpack_from("<i", data, 0)
    at = 4 + hash_length + 4
    count, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        count |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            break
    return data[at:at + count].decode()


def records(folder):
    """Each record of the save folder by name: its text, or what is wrong with it."""
    found = {}
    for name in sorted(os.listdir(folder)):
        if ".previous" in name or ".tmp." in name:
            continue
        with open(os.path.join(folder, name), "rb") as file:
            data = file.read()
        if name == "DatabaseFile.bin" or not name.endswith(".bin"):
            found[name] = data.decode(errors="replace")
            continue
        try:
            found[name] = record_text(data)
        except (IndexError, struct.error, UnicodeDecodeError) as error:
            found[name] = f"unreadable: {error}"
    return found


def run(playtest, seed, minutes, folder, kill_at=None):
    command = [playtest, "--seed", str(seed), "--minutes", str(minutes), "--data-dir", folder]
    if kill_at is not None:
        command = ["strace", "-f", "-o", "/dev/null", "-e", "trace=rename", "-e",
                   f"inject=rename:signal=KILL:when={kill_at}"] + command
    return subprocess.run(command, capture_output=True, text=True, check=False)


def after_kill(options, root, kill_at):
    """The records once the game has started again after a kill at that rename (none: without a kill), and what is
    wrong with the start."""
    folder = os.path.join(root, f"kill-{kill_at}")
    shutil.rmtree(folder, ignore_errors=True)
    run(options.playtest, options.seed, options.minutes, folder, kill_at)
    restart = run(options.playtest, options.seed, 0, folder)
    saves = os.path.join(folder, "0_Storage")
    problems = [line for line in restart.stdout.splitlines() + restart.stderr.splitlines()
                if "cannot be read" in line or "is missing" in line]
    if restart.returncode != 0:
        problems.append(f"the start ended with {restart.returncode}")
    left = [name for name in os.listdir(saves) if name == JOURNAL or ".rejected" in name]
    if left:
        problems.append("left in the folder: " + ", ".join(left))
    state = records(saves)
    if not options.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return state, problems


def saves_of(trace):
    """The renames in order, by their target's name; and each save, as the numbers (from 1) of its first and last
    renames into the save folder."""
    renames, saves, last_time = [], [], None
    for line in trace.splitlines():
        if not (match := RENAME.match(line)):
            continue
        time, target = float(match.group(1)), match.group(3)
        renames.append(os.path.basename(target))
        if os.path.basename(os.path.dirname(target)) != "0_Storage":
            continue
        if saves and time - last_time < SAVE_GAP:
            saves[-1] = (saves[-1][0], len(renames))
        else:
            saves.append((len(renames), len(renames)))
        last_time = time
    return renames, saves


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", maxsplit=1)[0])
    parser.add_argument("--playtest", default="build/release/bin/playtest")
    parser.add_argument("--seed", type=int, default=8101)
    parser.add_argument("--minutes", type=float, default=3)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--keep", help="keeps each folder here instead of removing it")
    options = parser.parse_args()

    root = options.keep or tempfile.mkdtemp(prefix="save-kill-")
    reference = os.path.join(root, "reference")
    shutil.rmtree(reference, ignore_errors=True)
    trace_file = os.path.join(root, "trace")
    subprocess.run(["strace", "-f", "-ttt", "-o", trace_file, "-e", "trace=rename", options.playtest, "--seed",
                    str(options.seed), "--minutes", str(options.minutes), "--data-dir", reference],
                   capture_output=True, check=True)
    with open(trace_file, encoding="utf-8") as file:
        renames, saves = saves_of(file.read())

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = {kill_at: pool.submit(after_kill, options, root, kill_at)
                   for kill_at in range(1, len(renames) + 2)}
        results = {kill_at: future.result() for kill_at, future in futures.items()}
    # A kill after the last rename is no kill: the run ends as it would have.
    results[len(renames) + 1] = after_kill(options, root, None)

    failures = 0
    for kill_at in range(1, len(renames) + 1):
        state, problems = results[kill_at]
        for start, end in saves:
            if start < kill_at <= end and state not in (results[start][0], results[end + 1][0]):
                torn = [name for name in state if state[name] != results[end + 1][0].get(name)]
                problems.append(f"inside the save of renames {start} to {end}, half of it is kept: " + ", ".join(torn))
        if problems:
            failures += 1
            print(f"kill at rename {kill_at} ({renames[kill_at - 1]}): " + "; ".join(problems))
    inside = sum(end - start for start, end in saves)
    print(f"{len(renames)} kill points, {inside} of them inside {len(saves)} saves; "
          f"{failures} left records that are not those of a whole save")
    if not options.keep:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
