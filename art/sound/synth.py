"""Instruments and mixing. A sound is a mono array of samples at RATE; pitches are note names such as "F#4"."""
import numpy as np

RATE = 44100
TAU = 2 * np.pi


def hertz(note):
    semitone = "C.D.EF.G.A.B".index(note[0]) + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def faded(sound, attack=0.002, release=0.02):
    """Eases both ends to zero, so that the sound starts and stops without a click."""
    t = np.arange(len(sound)) / RATE
    return sound * np.sin(np.minimum(1, np.minimum(t / attack, t[::-1] / release)) * np.pi / 2) ** 2


def mix(*parts):
    """Sums (start in seconds, gain, sound) triples."""
    out = np.zeros(max(round(start * RATE) + len(sound) for start, _, sound in parts))
    for start, gain, sound in parts:
        at = round(start * RATE)
        out[at:at + len(sound)] += gain * sound
    return out


def band(sound, low, high):
    """Keeps the frequencies between low and high, with gentle slopes. The sound is treated as a loop."""
    f = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)), len(sound))


def noise(seconds, low, high, seed):
    sound = band(np.random.RandomState(seed).standard_normal(round(seconds * RATE)), low, high)
    return sound / np.abs(sound).max()


def room(seconds, seed):
    """The impulse response of a small, soft room, with unit energy."""
    t = times(seconds)
    response = faded(noise(seconds, 250, 4500, seed) * np.exp(-6.5 * t / seconds), 0.025)
    return response / np.linalg.norm(response)


def convolve(sound, response, length):
    """Circular convolution: what rings beyond `length` samples comes in again at the start."""
    return np.fft.irfft(np.fft.rfft(sound, length) * np.fft.rfft(response, length), length)


def airy(sound, wet=0.2, seconds=0.5):
    response = room(seconds, 1)
    return mix((0, 1, sound), (0, wet, convolve(sound, response, len(sound) + len(response))))


def struck(frequency, decay, partials, attack=0.0015):
    """A struck body. Each partial is (frequency ratio, gain, share of the fundamental's decay time)."""
    t = times(decay * 6)
    return faded(sum(gain * np.sin(TAU * frequency * ratio * t) * np.exp(-t / (decay * share))
                     for ratio, gain, share in partials if frequency * ratio < 14000), attack, decay)


def marimba(note, decay=0.13):
    return struck(hertz(note), decay, ((1, 1, 1), (2, 0.08, 0.6), (3.99, 0.32, 0.25), (9.9, 0.07, 0.08)))


def bell(note, decay=0.2):
    return struck(hertz(note), decay, ((1, 1, 1), (2, 0.22, 0.6), (3.01, 0.1, 0.35), (5.4, 0.05, 0.15)))


def wood(frequency, decay=0.014):
    return struck(frequency, decay, ((1, 1, 1), (1.58, 0.45, 0.6), (2.71, 0.3, 0.4), (4.2, 0.12, 0.25)), 0.0008)


def pluck(note, decay=0.14):
    """A nylon string plucked a fifth of the way along."""
    return struck(hertz(note), decay, [(n, np.sin(n * np.pi / 5) / n ** 1.3, n ** -0.6) for n in range(1, 10)], 0.003)


def bass(note, decay=0.17):
    """Rich enough in overtones to be heard on a phone's speaker."""
    partials = ((1, 1, 1), (2, 0.6, 0.8), (3, 0.32, 0.55), (4, 0.16, 0.4), (5, 0.07, 0.3))
    return struck(hertz(note), decay, partials, 0.006)


def flute(note, seconds):
    t = times(seconds)
    vibrato = 1 + 0.005 * np.sin(TAU * 5.2 * t) * np.minimum(1, t / 0.4)
    phase = TAU * np.cumsum(hertz(note) * vibrato) / RATE
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase) + 0.04 * noise(seconds, 1200, 3500, 2)
    return faded(tone * np.exp(-0.5 * t), 0.04, 0.09)


def glide(start, end, seconds):
    """A tone that slides and dies away: a bubble going up, a thump going down."""
    share = times(seconds) / seconds
    phase = TAU * np.cumsum(start * (end / start) ** share ** 0.6) / RATE
    return faded((np.sin(phase) + 0.18 * np.sin(2 * phase)) * np.exp(-3.5 * share), 0.002, seconds / 4)


def hiss(seconds, low, high, seed, attack=0.001):
    return faded(noise(seconds, low, high, seed) * np.exp(-4 * times(seconds) / seconds), attack, seconds / 4)


def whoosh(seconds, start, end, seed):
    """Air that swells and passes from one pitch to another."""
    share = times(seconds) / seconds
    layers = (noise(seconds, f * 0.7, f * 1.4, seed + i) * np.exp(-((share - (i + 1) / 6) * 5) ** 2)
              for i, f in enumerate(np.geomspace(start, end, 5)))
    return faded(sum(layers), seconds / 4, seconds / 4)


def crunch(seconds, pitch, seed):
    """A scatter of tiny cracks that thins out."""
    rng = np.random.RandomState(seed)
    starts = np.r_[0, rng.uniform(0, 1, round(seconds * 110)) ** 1.4]
    return mix(*((at * seconds, rng.uniform(0.5, 1) * (1 - 0.8 * at),
                  hiss(0.02, pitch * 0.5, pitch * rng.uniform(1.1, 2), seed * 100 + i)) for i, at in enumerate(starts)))


def run(instrument, notes, step, **options):
    """Plays space-separated notes one after another, `step` seconds apart."""
    return mix(*((i * step, 1, instrument(note, **options)) for i, note in enumerate(notes.split())))
