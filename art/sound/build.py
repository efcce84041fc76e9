"""Synthesises the effects and the music into content/sounds/, and checks each file as a player would decode it."""
import subprocess
from pathlib import Path

import numpy as np

from effects import effects
from music import music
from synth import RATE, band, faded

SOUNDS = Path(__file__).resolve().parents[2] / "content" / "sounds"
MUSIC_PEAK = -12
SILENCE = 0.001  # -60 dB


def trimmed(sound):
    """Removes rumble and the inaudible tail, and puts a little silence at both ends for the codec to settle in."""
    sound = sound[:np.flatnonzero(np.abs(sound) > 0.003 * np.abs(sound).max())[-1]]
    return faded(band(np.pad(faded(sound, 0.0005), (256, 512)), 50, 12000), 0.004, 0.008)


def write(name, peak, sound):
    """Encodes a sound with its peak at `peak` dB and returns the decoded samples, one column for each channel."""
    frames = sound.reshape(len(sound), -1)
    pcm = np.round(frames / np.abs(frames).max() * 10 ** (peak / 20) * 32767).astype("<i2")
    path = SOUNDS / f"{name}.ogg"
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={frames.shape[1]}", f"--raw-rate={RATE}", "--quality=5",
                    "--serial=1", "-o", path, "-"], input=pcm.tobytes(), check=True)
    raw = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", path])
    decoded = np.frombuffer(raw, "<i2").reshape(-1, frames.shape[1]) / 32768
    require(len(decoded) == len(frames), f"{name} changed its length")
    require(np.abs(decoded).max() < 0.7, f"{name} leaves too little headroom")
    print(f"{name:30} {len(decoded) / RATE:6.2f} s  peak {20 * np.log10(np.abs(decoded).max()):5.1f} dB")
    return decoded


def require(condition, fault):
    if not condition:
        raise SystemExit(f"sound: {fault}")


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for name, (peak, sound) in effects().items():
        decoded = write(name, peak, trimmed(sound))
        require(np.abs(decoded[[0, -1]]).max() < SILENCE, f"{name} clicks at an end")
    loop = write("music", MUSIC_PEAK, music())
    require(np.abs(loop[0] - loop[-1]).max() < SILENCE, "the music has a seam")


if __name__ == "__main__":
    main()
