"""The garden's tune: 32 swung bars in C major, mixed on a ring so that the end rings on into the beginning."""
import numpy as np

from synth import RATE, band, bass, bell, convolve, flute, glide, hiss, marimba, pluck, room, wood

BEAT = 60 / 112
SWING = 0.58  # Where the off-beat falls within a beat.

# Bass root, bass fifth, and the strummed notes.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4 G4"), "Am": ("A2", "E2", "A3 C4 E4 A4"), "F": ("F2", "C3", "A3 C4 F4 A4"),
    "G": ("G2", "D3", "G3 B3 D4 G4"), "Dm": ("D3", "A2", "A3 D4 F4 A4"), "Em": ("E2", "B2", "G3 B3 E4 G4"),
    "G7": ("G2", "B2", "G3 B3 D4 F4"),
}
# A bar is its chord and eight quavers of melody: "-" holds the note before and "." rests.
OPENING = ("C   E5 .  G5 E5 C5 .  D5 E5", "Am  C5 .  A4 -  .  .  A4 C5", "F   F5 .  A5 F5 C5 .  D5 F5",
           "G   D5 -  -  .  G4 A4 B4 D5", "C   E5 .  G5 E5 C6 .  B5 G5", "Am  A5 .  E5 -  .  .  C5 E5")
QUESTION = OPENING + ("Dm  F5 E5 D5 .  A4 .  D5 E5", "G   D5 -  -  -  .  .  C5 D5")
ANSWER = OPENING + ("G7  F5 E5 D5 .  G4 .  B4 D5", "C   C5 -  -  -  .  .  .  . ")
BRIDGE = ("F   A5 -  -  G5 F5 -  C5 - ", "G   D5 -  G5 -  -  -  .  F5", "Em  G5 -  -  E5 B4 -  D5 - ",
          "Am  C5 -  E5 -  -  -  .  E5", "Dm  F5 -  -  E5 D5 -  A5 - ", "Em  G5 -  E5 -  B5 -  G5 - ",
          "F   A5 -  C6 -  A5 -  F5 - ", "G   G5 -  -  -  -  -  .  . ")
# Each section's bars and the instruments that carry its melody.
FORM = ((QUESTION, ("marimba",)), (ANSWER, ("marimba", "bell")), (BRIDGE, ("flute",)), (ANSWER, ("marimba", "flute")))


def moment(quaver):
    return (quaver // 2 + quaver % 2 * SWING) * BEAT


def melody(notes, voices):
    """Yields one bar's (seconds, gain, pan, sound), as do the other players."""
    for quaver, note in enumerate(notes):
        if note in "-.":
            continue
        end = next((i for i in range(quaver + 1, 8) if notes[i] != "-"), 8)
        at, accent = moment(quaver), 0.8 if quaver % 2 else 1
        if "marimba" in voices:
            yield at, 0.55 * accent, -0.1, marimba(note, 0.15 + 0.03 * (end - quaver))
        if "bell" in voices and quaver % 4 in (0, 2):
            yield at, 0.09, 0.5, bell(note[:-1] + str(int(note[-1]) + 1), 0.28)
        if "flute" in voices:
            yield at, 0.27 if voices[0] == "flute" else 0.12, 0.2, flute(note, moment(end) - at + 0.06)


def backing(chord, flowing):
    root, fifth, strum = CHORDS[chord]
    strings = strum.split()
    for quaver, note, gain in ((0, root, 0.42), (3, root, 0.18), (4, fifth, 0.36)):
        yield moment(quaver), gain, 0, bass(note)
    if flowing:
        for quaver, string in enumerate((0, 1, 2, 3, 2, 1, 2, 3)):
            yield moment(quaver), 0.2, -0.4, marimba(strings[string], 0.2)
    for quaver, gain in ((2, 0.1), (6, 0.1)) if flowing else ((2, 0.19), (5, 0.1), (6, 0.17)):
        for i, note in enumerate(strings[::-1] if quaver % 2 else strings):
            yield moment(quaver) + i * 0.009, gain, 0.4, pluck(note)


def percussion(bar):
    for quaver in range(8):
        yield moment(quaver), 0.075 if quaver % 2 else 0.045, -0.5, hiss(0.09, 4500, 9000, bar * 8 + quaver, 0.012)
    for quaver in (0, 4):
        yield moment(quaver), 0.26, 0, glide(140, 52, 0.13)
    fill = ((5, 1050), (6, 880), (7, 660)) if bar % 4 == 3 else ((6, 1050),)
    for quaver, pitch in ((2, 1050), *fill):
        yield moment(quaver), 0.11, 0.3, wood(pitch)


def music():
    """The loop, as samples by two channels."""
    bars = [(bar.split(), voices) for section, voices in FORM for bar in section]
    length = round(len(bars) * 4 * BEAT * RATE)
    channels = np.zeros((2, length))
    rng = np.random.RandomState(7)
    for index, ((chord, *notes), voices) in enumerate(bars):
        for at, gain, pan, sound in (*melody(notes, voices), *backing(chord, voices[0] == "flute"), *percussion(index)):
            # Everyone plays a little late, so that the file starts in the lull just before the first beat.
            start = round((index * 4 * BEAT + at + 0.03 + rng.uniform(0, 0.005)) * RATE)
            sides = np.sqrt([[1 - pan], [1 + pan]]) * gain * rng.uniform(0.9, 1)
            channels[:, (start + np.arange(len(sound))) % length] += sides * sound
    return np.stack([band(side + 0.26 * convolve(side, room(1.4, seed), length), 40, 12000)
                     for seed, side in enumerate(channels)], axis=1)
