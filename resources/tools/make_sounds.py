#!/usr/bin/env python3
"""Synthesises the game's sounds as short WAV files into resources/sounds/.

  python3 resources/tools/make_sounds.py

"CardShuffle" (a riffle), "CardDeal" (a card sliding onto the cloth), "Dit" (the message
line's short prompt), "YouWin", "YouLose", "AllRight" (the score sheet's jingles) and "Beep"
(the refusal beep). Mono, 16 bit, 22 050 Hz. The output is deterministic; the WAV files are
committed, so the build does not need Python.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'sounds')


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(base, layer, at=0.0):
    start = int(at * RATE)
    end = start + len(layer)
    if end > len(base):
        base.extend([0.0] * (end - len(base)))
    for i, value in enumerate(layer):
        base[start + i] += value
    return base


def envelope(samples, attack, release):
    n = len(samples)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    for i in range(n):
        gain = 1.0
        if i < a:
            gain = i / a
        if i > n - r:
            gain = min(gain, max(0.0, (n - i) / r))
        samples[i] *= gain
    return samples


def tone(freq, seconds, volume=0.5, harmonics=((1, 1.0),), decay=0.0):
    """A tone with the given partials; `decay` is an exponential fade rate per second."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        value = sum(weight * math.sin(2 * math.pi * freq * k * t) for k, weight in harmonics)
        out.append(volume * value * math.exp(-decay * t))
    return out


def noise_burst(rng, seconds, volume, smoothing):
    """Filtered noise: `smoothing` near 1 gives a dull rustle, near 0 a bright hiss."""
    out, last = [], 0.0
    for _ in range(int(seconds * RATE)):
        last = smoothing * last + (1 - smoothing) * rng.uniform(-1, 1)
        out.append(volume * last)
    return out


def click(rng, volume):
    """One card flicking past the thumb: a very short bright burst with a fast decay."""
    out = noise_burst(rng, 0.012, volume, 0.35)
    for i in range(len(out)):
        out[i] *= math.exp(-i / (0.0025 * RATE))
    return out


def card_shuffle():
    rng = random.Random(7)
    out = silence(0.05)
    # A riffle: about fifty cards falling, quick in the middle and slower at the ends,
    # over a soft rustle of the two halves.
    count, at = 52, 0.05
    for n in range(count):
        gap = 0.008 + 0.010 * abs(n - count / 2) / (count / 2)
        mix(out, click(rng, rng.uniform(0.35, 0.6)), at)
        at += gap + rng.uniform(0, 0.003)
    rustle = envelope(noise_burst(rng, at + 0.05, 0.12, 0.85), 0.05, 0.12)
    mix(out, rustle, 0.02)
    # The cards squared up at the end.
    mix(out, envelope(noise_burst(rng, 0.06, 0.45, 0.7), 0.002, 0.05), at + 0.08)
    return out


def card_deal():
    rng = random.Random(11)
    # A slide that brightens and fades, then the card settling.
    slide = noise_burst(rng, 0.22, 0.5, 0.6)
    for i in range(len(slide)):
        t = i / len(slide)
        slide[i] *= math.sin(math.pi * t) ** 1.5
    out = mix(silence(0.02), slide, 0.01)
    settle = envelope(noise_burst(rng, 0.05, 0.6, 0.82), 0.002, 0.04)
    return mix(out, settle, 0.21)


def dit():
    return envelope(tone(1320, 0.07, 0.45, ((1, 1.0), (2, 0.15))), 0.004, 0.03)


def beep():
    return envelope(tone(880, 0.16, 0.4, ((1, 1.0), (3, 0.2), (5, 0.06))), 0.005, 0.05)


def bell(freq, seconds, volume):
    return envelope(tone(freq, seconds, volume, ((1, 1.0), (2, 0.35), (3, 0.12)), decay=3.5),
                    0.004, 0.08)


def you_win():
    # A rising major arpeggio ending on a held chord.
    notes = [523.25, 659.25, 783.99, 1046.5]
    out = silence(0.05)
    for n, freq in enumerate(notes):
        mix(out, bell(freq, 0.5 if n < 3 else 0.9, 0.22), 0.02 + n * 0.12)
    for freq in (523.25, 659.25, 783.99):
        mix(out, bell(freq, 0.9, 0.1), 0.5)
    return out


def you_lose():
    # A slow descending line in minor, with a soft vibrato.
    notes = [392.0, 369.99, 349.23, 329.63]
    out = silence(0.05)
    for n, freq in enumerate(notes):
        seconds = 0.28 if n < 3 else 0.8
        samples = []
        for i in range(int(seconds * RATE)):
            t = i / RATE
            wobble = 1 + (0.006 * math.sin(2 * math.pi * 5.5 * t) if n == 3 else 0)
            samples.append(0.25 * (math.sin(2 * math.pi * freq * wobble * t)
                                   + 0.3 * math.sin(4 * math.pi * freq * wobble * t)))
        mix(out, envelope(samples, 0.02, 0.12), 0.02 + n * 0.3)
    return out


def all_right():
    # A short fanfare: two quick notes and a long one a fourth up.
    out = silence(0.05)
    brass = ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15))
    for at, freq, seconds in ((0.02, 587.33, 0.11), (0.15, 587.33, 0.11), (0.28, 783.99, 0.55)):
        mix(out, envelope(tone(freq, seconds, 0.18, brass, decay=1.5), 0.01, 0.08), at)
    return out


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    frames = b''.join(struct.pack('<h', int(max(-1.0, min(1.0, s * scale)) * 32767))
                      for s in samples)
    with wave.open(os.path.join(OUT, name + '.wav'), 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    os.makedirs(OUT, exist_ok=True)
    write('CardShuffle', card_shuffle())
    write('CardDeal', card_deal())
    write('Dit', dit())
    write('Beep', beep())
    write('YouWin', you_win())
    write('YouLose', you_lose())
    write('AllRight', all_right())


if __name__ == '__main__':
    main()
