"""The two music loops, our own tunes: "bgm1" for the menus (bright, bouncy, C major) and
"bgm2" for the game (driving, A minor, quicker).

A loop is a whole number of bars; notes still sounding at the end wrap round to the start, so
the file repeats without a seam.
"""
import numpy as np

from synth import (adsr, bandpass, decay, highpass, lowpass, note_hz, place, pluck, pulse, saw,
                   seconds, sine, square, sweep, triangle)

# chord name -> notes (bass root first)
CHORDS = {
    "C": ("C3", "C4", "E4", "G4"), "Am": ("A2", "A3", "C4", "E4"), "F": ("F2", "F3", "A3", "C4"),
    "G": ("G2", "G3", "B3", "D4"), "Dm": ("D3", "D4", "F4", "A4"), "Em": ("E3", "E4", "G4", "B4"),
    "E": ("E3", "E4", "G#4", "B4"),
}


class Loop:
    def __init__(self, bpm, bars, seed):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.length = self.beat * 4 * bars
        self.out = np.zeros(seconds(self.length))
        self.rng = np.random.default_rng(seed)

    def at(self, bar, beat):
        return (bar * 4 + beat) * self.beat

    def add(self, bar, beat, samples, gain):
        place(self.out, self.at(bar, beat), samples, gain, wrap=True)


def kick(duration=0.35):
    return sine(sweep(140, 45, duration), duration) * decay(duration, 0.09, attack=0.001)


def snare(rng, duration=0.22):
    body = sine(190, duration) * decay(duration, 0.04, attack=0.001)
    rattle = bandpass(rng.uniform(-1, 1, seconds(duration)), 1500, 7000) * decay(duration, 0.06, attack=0.0)
    return 0.6 * body + rattle


def hat(rng, duration=0.06):
    return highpass(rng.uniform(-1, 1, seconds(duration)), 7000) * decay(duration, 0.015, attack=0.0)


def lead_tone(freq, duration, kind):
    env = adsr(duration, 0.01, 0.08, 0.7, min(0.12, duration * 0.4))
    if kind == "pulse":
        return pulse(freq, duration, 0.25, 8) * env
    return (0.7 * triangle(freq, duration) + 0.3 * square(freq, duration, 2)) * env


def drums(loop, pattern, gain=1.0):
    """pattern: one bar of 8 steps per voice, 'x' to play."""
    for bar in range(loop.bars):
        for step in range(8):
            beat = step * 0.5
            if pattern["kick"][step] == "x":
                loop.add(bar, beat, kick(), 0.9 * gain)
            if pattern["snare"][step] == "x":
                loop.add(bar, beat, snare(loop.rng), 0.45 * gain)
            if pattern["hat"][step] == "x":
                loop.add(bar, beat, hat(loop.rng), (0.18 if step % 2 else 0.1) * gain)


def melody(loop, phrase, kind, gain, transpose=0):
    """phrase: [(bar, beat, note, beats)]."""
    for bar, beat, name, beats in phrase:
        f = note_hz(name) * 2 ** (transpose / 12)
        loop.add(bar, beat, lead_tone(f, beats * loop.beat, kind), gain)


# ---------------------------------------------------------------- menu music

MENU_CHORDS = ["C", "Am", "F", "G", "F", "G", "Em", "Am", "C", "Am", "Dm", "G", "F", "G", "C", "C"]
MENU_TUNE_A = [  # two bars per line
    (0, 0, "E5", 1), (0, 1, "G5", 0.5), (0, 1.5, "E5", 0.5), (0, 2, "C5", 1), (0, 3, "D5", 1),
    (1, 0, "E5", 1.5), (1, 1.5, "C5", 0.5), (1, 2, "A4", 2),
    (2, 0, "F5", 1), (2, 1, "A5", 0.5), (2, 1.5, "F5", 0.5), (2, 2, "C5", 1), (2, 3, "F5", 1),
    (3, 0, "D5", 1), (3, 1, "E5", 0.5), (3, 1.5, "F5", 0.5), (3, 2, "G5", 2),
    (4, 0, "A5", 1), (4, 1, "G5", 0.5), (4, 1.5, "F5", 0.5), (4, 2, "C5", 2),
    (5, 0, "B4", 1), (5, 1, "D5", 1), (5, 2, "G5", 1), (5, 3, "F5", 1),
    (6, 0, "E5", 1), (6, 1, "G5", 0.5), (6, 1.5, "B5", 0.5), (6, 2, "G5", 1), (6, 3, "E5", 1),
    (7, 0, "C5", 1), (7, 1, "E5", 1), (7, 2, "A5", 2),
]
MENU_TUNE_B = [
    (8, 0, "G5", 0.5), (8, 0.5, "E5", 0.5), (8, 1, "G5", 0.5), (8, 1.5, "E5", 0.5), (8, 2, "C6", 1), (8, 3, "G5", 1),
    (9, 0, "A5", 1), (9, 1, "E5", 1), (9, 2, "C5", 2),
    (10, 0, "D5", 0.5), (10, 0.5, "F5", 0.5), (10, 1, "A5", 1), (10, 2, "F5", 1), (10, 3, "D5", 1),
    (11, 0, "G5", 1.5), (11, 1.5, "F5", 0.5), (11, 2, "E5", 1), (11, 3, "D5", 1),
    (12, 0, "C5", 1), (12, 1, "F5", 1), (12, 2, "A5", 1), (12, 3, "C6", 1),
    (13, 0, "B5", 1), (13, 1, "A5", 0.5), (13, 1.5, "G5", 0.5), (13, 2, "D5", 2),
    (14, 0, "E5", 1), (14, 1, "D5", 0.5), (14, 1.5, "E5", 0.5), (14, 2, "G5", 1), (14, 3, "E5", 1),
    (15, 0, "C5", 3), (15, 3, "G4", 1),
]


def menu_music():
    loop = Loop(bpm=112, bars=16, seed=1101)
    for bar, name in enumerate(MENU_CHORDS):
        root, *tones = CHORDS[name]
        bass = note_hz(root)
        for beat, f in ((0, bass), (1.5, bass * 1.5), (2, bass), (3, bass * 2)):
            loop.add(bar, beat, lowpass(square(f, loop.beat * 0.9, 2.5), 900) * adsr(loop.beat * 0.9, 0.005, 0.1, 0.6, 0.08), 0.32)
        for beat in (0.5, 1.5, 2.5, 3.5):
            for t in tones:
                loop.add(bar, beat, pluck(note_hz(t), loop.beat * 0.8, 0.45), 0.07)
    melody(loop, MENU_TUNE_A + MENU_TUNE_B, "soft", 0.5)
    drums(loop, {"kick": "x...x...", "snare": "..x...x.", "hat": "xxxxxxxx"}, 0.8)
    for bar in (3, 7, 11):  # little fills before each new line
        for step in range(4):
            loop.add(bar, 2 + step * 0.5, snare(loop.rng, 0.12), 0.2)
    return loop.out


# ---------------------------------------------------------------- game music

GAME_CHORDS = ["Am", "Am", "F", "F", "C", "C", "G", "E"] * 3
GAME_RIFF = [  # one bar, beats
    (0, "A5", 0.5), (0.5, "C6", 0.5), (1, "E6", 0.5), (1.5, "C6", 0.5), (2, "D6", 0.75), (2.75, "C6", 0.25),
    (3, "B5", 0.5), (3.5, "G5", 0.5),
]
GAME_HOOK = [
    (0, 0, "E5", 1), (0, 1, "A5", 1), (0, 2, "B5", 0.5), (0, 2.5, "C6", 1.5),
    (1, 0, "B5", 0.5), (1, 0.5, "A5", 0.5), (1, 1, "G5", 1), (1, 2, "E5", 2),
    (2, 0, "F5", 1), (2, 1, "A5", 1), (2, 2, "C6", 1), (2, 3, "A5", 1),
    (3, 0, "G5", 1), (3, 1, "F5", 0.5), (3, 1.5, "E5", 0.5), (3, 2, "F5", 2),
    (4, 0, "G5", 1), (4, 1, "C6", 1), (4, 2, "E6", 0.5), (4, 2.5, "D6", 1.5),
    (5, 0, "C6", 0.5), (5, 0.5, "B5", 0.5), (5, 1, "G5", 1), (5, 2, "E5", 2),
    (6, 0, "D5", 1), (6, 1, "G5", 1), (6, 2, "B5", 1), (6, 3, "D6", 1),
    (7, 0, "B5", 1), (7, 1, "G#5", 1), (7, 2, "E5", 2),
]


def game_music():
    loop = Loop(bpm=140, bars=24, seed=2202)
    for bar, name in enumerate(GAME_CHORDS):
        root, *tones = CHORDS[name]
        bass = note_hz(root)
        for step in range(8):  # eighth-note driving bass, octave jumps
            f = bass * (2 if step % 2 else 1)
            d = loop.beat * 0.45
            loop.add(bar, step * 0.5, lowpass(saw(f, d, 10), 700) * adsr(d, 0.003, 0.05, 0.6, 0.04), 0.4)
        for beat in (0, 1.5, 3):
            chord = sum(pluck(note_hz(t), loop.beat * 1.2, 0.5) for t in tones)
            loop.add(bar, beat, chord, 0.05)
    for section in range(3):
        base = section * 8
        if section == 1:
            melody(loop, [(base + b, beat, n, l) for b, beat, n, l in GAME_HOOK], "pulse", 0.55)
        else:
            for bar in range(8):
                riff = GAME_RIFF if bar % 2 == 0 else [(b, n, l) for b, n, l in GAME_RIFF[:4]] + \
                    [(2, "E6", 1.0), (3, "A5", 1.0)]
                shift = -1 if GAME_CHORDS[base + bar] == "E" else 0
                melody(loop, [(base + bar, b, n, l) for b, n, l in riff], "pulse", 0.4, transpose=shift)
            melody(loop, [(base + b, beat, n, l) for b, beat, n, l in GAME_HOOK if b >= 4], "soft", 0.3)
    drums(loop, {"kick": "x..xx...", "snare": "..x...x.", "hat": "xxxxxxxx"}, 0.55)
    for bar in (7, 15, 23):
        for step in range(8):
            loop.add(bar, 2 + step * 0.25, snare(loop.rng, 0.1), 0.18)
    return loop.out


MUSIC = {"bgm1": menu_music, "bgm2": game_music}

