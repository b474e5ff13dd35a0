"""Recipes of the game's sound effects, one function per file. Each returns mono samples at
synth.RATE; the generator evens out their loudness afterwards.

Elimination sounds stay cartoonish: the scream is a sliding "waaah" of silly voices, falls are
slide whistles, the press goes clank-bonk.
"""
import numpy as np

from synth import (adsr, bandpass, bell_tone, decay, fade, formant_voice, highpass, lowpass, mix,
                   noise, note_hz, pulse, saw, seconds, sine, square, sweep, sweeping_lowpass,
                   timeline, triangle, vibrato)


def rng_for(name):
    return np.random.default_rng(abs(hash_name(name)))


def hash_name(name):
    h = 2166136261
    for ch in name.encode():
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h


def tone(freq, duration, shape=sine, env=None):
    x = shape(freq, duration)
    return x * (env if env is not None else adsr(duration))


def notes(sequence, length, shape=square, gap=0.0, release=0.08):
    """[(start, note, duration, gain)] -> one buffer."""
    parts = []
    for start, name, dur, gain in sequence:
        f = note_hz(name) if isinstance(name, str) else name
        parts.append((start, tone(f, dur, shape, adsr(dur, 0.005, 0.05, 0.6, min(release, dur / 2))), gain))
    return mix(length, *parts)


# ---------------------------------------------------------------- interface

def eff_button():
    d = 0.09
    return sine(sweep(950, 520, d), d) * decay(d, 0.025, attack=0.001)


def eff_coin():
    d = 0.45
    first = square(note_hz("B5"), 0.08, 3) * adsr(0.08, 0.002, 0.02, 0.7, 0.01)
    second = square(note_hz("E6"), 0.37, 3) * decay(0.37, 0.12)
    shine = sine(note_hz("E7"), 0.37) * decay(0.37, 0.06) * 0.3
    return mix(d, (0, first, 0.8), (0.075, second, 0.8), (0.075, shine, 1.0))


def eff_popup():
    d = 0.28
    return sine(sweep(320, 980, d), d) * adsr(d, 0.01, 0.05, 0.8, 0.12) + \
        0.3 * triangle(sweep(640, 1960, d), d) * decay(d, 0.08)


def eff_popup_notice():
    d = 0.9
    return mix(d, (0, bell_tone(note_hz("G5"), 0.9, 0.6), 0.6), (0.16, bell_tone(note_hz("C6"), 0.74, 0.6), 0.7))


def eff_popup_open():
    seq = [(0.00, "C5", 0.12, 0.6), (0.09, "E5", 0.12, 0.6), (0.18, "G5", 0.12, 0.6), (0.27, "C6", 0.5, 0.7)]
    d = 1.0
    melody = notes(seq, d, pulse)
    chord = sum(tone(note_hz(n), 0.6, triangle, decay(0.6, 0.25)) for n in ("C5", "E5", "G5"))
    return melody + mix(d, (0.27, chord, 0.35))


def eff_popup_revival():
    d = 0.6
    rng = rng_for("revival-swoosh")
    n = noise(d, rng)
    cut = sweep(300, 6000, d)
    return sweeping_lowpass(n, cut) * np.sin(np.linspace(0, np.pi, seconds(d))) ** 2


def eff_quiz():
    d = 0.7
    return notes([(0, "G5", 0.12, 0.6), (0.12, "D6", 0.5, 0.7)], d, triangle) + \
        mix(d, (0.12, bell_tone(note_hz("D6"), 0.58, 0.4), 0.3))


def eff_time_quiz():
    """A woodblock tick of the answer countdown."""
    d = 0.12
    rng = rng_for("tick")
    body = sine(note_hz("E6") * 1.0, d) * decay(d, 0.018, attack=0.0005)
    click = bandpass(noise(d, rng), 2000, 6000) * decay(d, 0.004, attack=0.0)
    return body + 0.4 * click


def eff_time_revival():
    d = 0.18
    rng = rng_for("tock")
    body = sine(note_hz("A5"), d) * decay(d, 0.03, attack=0.0005) + 0.4 * sine(note_hz("A4"), d) * decay(d, 0.05)
    return body + 0.3 * bandpass(noise(d, rng), 1500, 4000) * decay(d, 0.005, attack=0.0)


def eff_talk():
    """Babble of a speech bubble: quick syllables at random pitches."""
    rng = rng_for("talk")
    d = 0.55
    parts = []
    for i in range(5):
        f = rng.uniform(380, 620)
        dur = 0.07
        vowel = "aoeiu"[int(rng.integers(0, 5))]
        parts.append((i * 0.095, formant_voice(sweep(f, f * 1.15, dur), dur, vowel) * adsr(dur, 0.005, 0.02, 0.8, 0.03), 1.0))
    return mix(d, *parts)


def eff_character():
    seq = [(0.0, "C6", 0.1, 0.5), (0.07, "E6", 0.1, 0.5), (0.14, "G6", 0.1, 0.5), (0.21, "C7", 0.6, 0.6)]
    d = 1.1
    sparkle = notes(seq, d, triangle)
    rng = rng_for("character")
    glitter = np.zeros(seconds(d))
    for _ in range(10):
        start = rng.uniform(0.2, 0.8)
        f = rng.uniform(2500, 4200)
        glitter += mix(d, (start, sine(f, 0.12) * decay(0.12, 0.03), 0.15))
    return sparkle + glitter + mix(d, (0.21, bell_tone(note_hz("C6"), 0.85, 0.5), 0.3))


def eff_intro():
    d = 1.6
    seq = [(0.0, "G4", 0.14, 0.5), (0.14, "C5", 0.14, 0.5), (0.28, "E5", 0.14, 0.5), (0.42, "G5", 0.9, 0.6)]
    lead = notes(seq, d, lambda f, t: saw(f, t, 8))
    lead = lowpass(lead, 3500)
    chord = sum(tone(note_hz(n), 1.1, triangle, adsr(1.1, 0.02, 0.2, 0.6, 0.5)) for n in ("C4", "E4", "G4", "C5"))
    return lead + mix(d, (0.42, chord, 0.3), (0.42, bell_tone(note_hz("C6"), 1.1, 0.5), 0.25))


# ---------------------------------------------------------------- game flow

def eff_ready():
    d = 0.6
    return notes([(0.0, "A5", 0.14, 0.6), (0.25, "A5", 0.14, 0.6)], d, lambda f, t: square(f, t, 2.5))


def eff_go():
    d = 0.8
    beep = tone(note_hz("A6"), 0.5, lambda f, t: square(f, t, 2.5), adsr(0.5, 0.005, 0.05, 0.7, 0.2))
    rng = rng_for("go")
    whoosh = sweeping_lowpass(noise(0.6, rng), sweep(500, 7000, 0.6)) * np.sin(np.linspace(0, np.pi, seconds(0.6)))
    return mix(d, (0, beep, 0.6), (0.05, whoosh, 0.35))


def eff_right():
    d = 0.9
    return mix(d, (0, bell_tone(note_hz("E5"), 0.9, 0.7), 0.5), (0.14, bell_tone(note_hz("A5"), 0.76, 0.7), 0.6),
               (0.14, tone(note_hz("A5"), 0.5, triangle, decay(0.5, 0.2)), 0.3))


def eff_wrong():
    d = 0.75
    f = vibrato(150.0, d, 9, 0.03)
    buzz = lowpass(square(f, d, 3) + 0.5 * square(f * 1.5, d, 3), 1800)
    return buzz * adsr(d, 0.01, 0.05, 0.8, 0.15)


def eff_noise():
    """A cheering crowd: many voices through vowel formants, swelling claps and a murmur bed."""
    rng = rng_for("crowd")
    d = 2.6
    out = np.zeros(seconds(d))
    bed = bandpass(noise(d, rng), 300, 2500) * 0.35
    out += bed * np.sin(np.linspace(0, np.pi, len(bed))) ** 0.5
    for _ in range(26):
        start = rng.uniform(0.0, 0.9)
        dur = rng.uniform(0.9, 1.6)
        f0 = rng.uniform(180, 420)
        f = vibrato(sweep(f0, f0 * rng.uniform(1.05, 1.4), dur), dur, rng.uniform(4, 7), 0.03)
        v = formant_voice(f, dur, "aeo"[int(rng.integers(0, 3))], 20) * adsr(dur, 0.08, 0.2, 0.7, 0.5)
        out += mix(d, (start, v, 0.09))
    for _ in range(60):
        start = rng.uniform(0.1, 2.2)
        clap = highpass(noise(0.03, rng), 800) * decay(0.03, 0.006, attack=0.0)
        out += mix(d, (start, clap, 0.25))
    return fade(out, 0.05, 0.4)


def eff_win():
    d = 2.2
    seq = [(0.0, "C5", 0.12, 0.5), (0.12, "C5", 0.12, 0.5), (0.24, "C5", 0.12, 0.5), (0.36, "C5", 0.3, 0.55),
           (0.66, "Ab4", 0.3, 0.5), (0.96, "Bb4", 0.3, 0.5), (1.26, "C5", 0.1, 0.55), (1.42, "Bb4", 0.1, 0.5),
           (1.56, "C5", 0.6, 0.6)]
    brass = lowpass(notes(seq, d, lambda f, t: saw(f, t, 10), release=0.05), 3000)
    chord = sum(tone(note_hz(n), 0.64, triangle, adsr(0.64, 0.01, 0.1, 0.7, 0.3)) for n in ("C4", "E4", "G4"))
    return brass + mix(d, (1.56, chord, 0.35))


def sad_trombone(steps, final_len, start_hz):
    parts, t = [], 0.0
    f = start_hz
    for i in range(steps):
        dur = 0.32 if i < steps - 1 else final_len
        glide = sweep(f, f * 0.97, dur) if i < steps - 1 else vibrato(sweep(f, f * 0.92, dur), dur, 5.5, 0.04)
        v = lowpass(saw(glide, dur, 14), 1400) * adsr(dur, 0.03, 0.05, 0.8, 0.08)
        parts.append((t, v, 0.6))
        t += dur
        f *= 2 ** (-1 / 12)
    return mix(t + 0.05, *parts)


def eff_fail1():
    return sad_trombone(4, 0.9, note_hz("D4"))


def eff_fail2():
    """Slide whistle down, then a bouncy boing."""
    d = 1.5
    whistle = sine(vibrato(sweep(1800, 300, 0.9), 0.9, 7, 0.01), 0.9) * adsr(0.9, 0.02, 0.1, 0.8, 0.1)
    boing = sine(120 * (1 + 0.4 * np.sin(2 * np.pi * 14 * timeline(0.5)) * np.exp(-timeline(0.5) * 5)), 0.5) * decay(0.5, 0.18)
    return mix(d, (0, whistle, 0.6), (0.92, boing, 0.8))


def eff_fail3():
    """A silly 'dun dun duuun' on a tuba-like tone."""
    d = 1.6
    seq = [(0.0, "G3", 0.18, 0.7), (0.25, "G3", 0.18, 0.7), (0.5, "Eb3", 1.0, 0.8)]
    return lowpass(notes(seq, d, lambda f, t: saw(vibrato(f, t, 5, 0.01), t, 10), release=0.3), 1200)


def eff_fail4():
    """A balloon letting its air out."""
    d = 1.3
    rng = rng_for("balloon")
    f = sweep(520, 160, d) * (1 + 0.08 * np.sin(2 * np.pi * 22 * timeline(d)))
    buzz = lowpass(square(f, d, 2) + 0.3 * noise(d, rng), 2200)
    return buzz * adsr(d, 0.01, 0.1, 0.8, 0.25)


def eff_revival():
    d = 1.3
    seq = [(i * 0.06, n, 0.2, 0.45) for i, n in enumerate(["C5", "E5", "G5", "C6", "E6", "G6", "C7"])]
    arp = notes(seq, d, triangle)
    rng = rng_for("revive")
    whoosh = sweeping_lowpass(noise(0.8, rng), sweep(400, 8000, 0.8)) * np.sin(np.linspace(0, np.pi, seconds(0.8)))
    return arp + mix(d, (0, whoosh, 0.25), (0.42, bell_tone(note_hz("C6"), 0.88, 0.8), 0.3))


def eff_bell():
    """The golden bell of the winner: three rings."""
    d = 2.8
    ring = bell_tone(note_hz("A5"), 2.2, 0.9)
    return mix(d, (0.0, ring, 0.6), (0.3, ring, 0.6), (0.6, bell_tone(note_hz("A5"), 2.2, 1.0), 0.7))


# ---------------------------------------------------------------- eliminations

def eff_scream():
    """A crowd of cartoon voices sliding up then tumbling down: 'wa-a-aah!'."""
    rng = rng_for("scream")
    d = 1.4
    out = np.zeros(seconds(d))
    for i in range(6):
        f0 = rng.uniform(300, 520)
        dur = rng.uniform(1.0, 1.3)
        n = seconds(dur)
        up = np.linspace(f0, f0 * 1.6, n // 3)
        down = np.linspace(f0 * 1.6, f0 * 0.7, n - n // 3)
        f = vibrato(np.concatenate([up, down]), dur, rng.uniform(7, 10), 0.05)
        v = formant_voice(f, dur, "a" if i % 2 == 0 else "e", 24) * adsr(dur, 0.03, 0.1, 0.8, 0.25)
        out += mix(d, (rng.uniform(0, 0.1), v, 0.3))
    whistle = sine(vibrato(sweep(1400, 500, 0.8), 0.8, 8, 0.015), 0.8) * adsr(0.8, 0.05, 0.1, 0.8, 0.2)
    return out + mix(d, (0.45, whistle, 0.25))


def eff_hole():
    d = 1.4
    whistle = sine(sweep(1500, 220, 1.0), 1.0) * adsr(1.0, 0.01, 0.1, 0.8, 0.1)
    rng = rng_for("hole")
    thud = lowpass(noise(0.4, rng), 220) * decay(0.4, 0.08) * 3 + sine(sweep(90, 45, 0.4), 0.4) * decay(0.4, 0.1)
    return mix(d, (0, whistle, 0.5), (1.0, thud, 0.8))


def thunder(duration, rng, cutoff=400):
    rumble = lowpass(noise(duration, rng), cutoff, 3) * 4
    env = decay(duration, duration * 0.35, attack=0.01)
    crackle = highpass(noise(duration, rng), 2500) * decay(duration, 0.06, attack=0.0)
    wobble = 1 + 0.5 * np.sin(2 * np.pi * 3 * timeline(duration))
    return rumble * env * wobble + 0.8 * crackle


def zap(duration, rng):
    t = timeline(duration)
    f = 60 * (1 + 0.5 * np.sign(np.sin(2 * np.pi * 33 * t)))
    buzz = saw(f, duration, 30) * (rng.uniform(0.5, 1.0, len(t)) > 0.3)
    return highpass(buzz, 300) * decay(duration, duration * 0.5, attack=0.0)


def eff_bolt():
    rng = rng_for("bolt")
    d = 2.0
    return mix(d, (0, zap(0.35, rng), 0.6), (0.15, thunder(1.8, rng), 0.8))


def eff_wave():
    rng = rng_for("wave")
    d = 2.6
    n = noise(d, rng)
    shape = np.sin(np.linspace(0, np.pi, seconds(d))) ** 1.5
    surf = sweeping_lowpass(n, 300 + 3500 * shape) * shape
    splash = highpass(noise(d, rng), 3000) * np.clip(shape - 0.6, 0, 1) * 1.5
    return surf + splash


def eff_shark():
    """Two low warning notes, then a big chomp."""
    d = 1.6
    low = lambda f, t: lowpass(saw(f, t, 12), 700)
    seq = mix(d, (0.0, tone(note_hz("E2"), 0.3, low, adsr(0.3, 0.01, 0.05, 0.8, 0.1)), 0.8),
              (0.35, tone(note_hz("F2"), 0.3, low, adsr(0.3, 0.01, 0.05, 0.8, 0.1)), 0.8))
    rng = rng_for("chomp")
    chomp = bandpass(noise(0.15, rng), 200, 2500) * decay(0.15, 0.03, attack=0.0) + \
        sine(sweep(180, 60, 0.15), 0.15) * decay(0.15, 0.05)
    return seq + mix(d, (0.8, chomp, 1.0), (1.05, chomp, 0.9))


def eff_lava():
    rng = rng_for("lava")
    d = 2.2
    out = lowpass(noise(d, rng), 160, 3) * 3 * adsr(d, 0.2, 0.2, 0.8, 0.6)
    for _ in range(22):
        start = rng.uniform(0, d - 0.2)
        f = rng.uniform(150, 400)
        bub = sine(sweep(f, f * 2.5, 0.08), 0.08) * decay(0.08, 0.03)
        out += mix(d, (start, bub, 0.5))
    return out


def eff_octopus():
    d = 1.3
    t = timeline(d)
    f = 110 + 50 * np.sin(2 * np.pi * 4.5 * t) + 40 * t
    wob = lowpass(square(f, d, 2), 900) * adsr(d, 0.02, 0.1, 0.8, 0.3)
    blips = mix(d, (0.1, sine(sweep(300, 700, 0.1), 0.1) * decay(0.1, 0.04), 0.5),
                (0.6, sine(sweep(280, 650, 0.1), 0.1) * decay(0.1, 0.04), 0.5),
                (1.0, sine(sweep(320, 760, 0.1), 0.1) * decay(0.1, 0.04), 0.5))
    return wob + blips


def eff_rock():
    rng = rng_for("rock")
    d = 1.4
    roll = lowpass(noise(0.8, rng), 500, 3) * 2 * adsr(0.8, 0.1, 0.1, 0.8, 0.1)
    thud = lowpass(noise(0.6, rng), 180, 3) * 5 * decay(0.6, 0.12, attack=0.0) + \
        sine(sweep(70, 35, 0.6), 0.6) * decay(0.6, 0.18)
    return mix(d, (0, roll, 0.6), (0.75, thud, 1.0))


def eff_storm():
    rng = rng_for("storm")
    d = 2.6
    t = timeline(d)
    centre = 500 + 350 * np.sin(2 * np.pi * 0.6 * t) + 250 * np.sin(2 * np.pi * 1.7 * t)
    wind = np.zeros(seconds(d))
    n = noise(d, rng)
    for lo in (0.7, 1.0, 1.4):
        wind += sweeping_lowpass(n, centre * lo)
    wind = highpass(wind, 150) * adsr(d, 0.4, 0.2, 0.85, 0.6)
    howl = sine(vibrato(centre * 0.9, d, 0.5, 0.1), d) * 0.15 * adsr(d, 0.5, 0.2, 0.8, 0.6)
    return wind + howl


def eff_sphinx():
    d = 2.2
    drone = sum(tone(note_hz(n), d, lambda f, t: lowpass(saw(f, t, 10), 900), adsr(d, 0.3, 0.2, 0.8, 0.6))
                for n in ("D3", "A3"))
    seq = [(0.3 + i * 0.18, n, 0.5, 0.35) for i, n in enumerate(["D5", "F5", "A5", "C#6", "D6"])]
    shimmer = notes(seq, d, triangle)
    return drone * 0.6 + shimmer


def choir(freqs, duration):
    return sum(formant_voice(vibrato(f, duration, 5, 0.012), duration, "a", 24) for f in freqs)


def eff_god1():
    d = 2.3
    voices = choir([note_hz(n) for n in ("C4", "E4", "G4", "C5")], d) * adsr(d, 0.6, 0.3, 0.8, 0.7)
    return voices + mix(d, (0.3, bell_tone(note_hz("C6"), 1.9, 0.6), 0.3))


def eff_god2():
    rng = rng_for("god2")
    d = 1.8
    return mix(d, (0, zap(0.3, rng), 0.8), (0.05, sine(sweep(2000, 200, 0.3), 0.3) * decay(0.3, 0.1), 0.5),
               (0.1, thunder(1.6, rng, 300), 1.0))


def eff_plane():
    rng = rng_for("plane")
    d = 2.6
    t = timeline(d)
    pitch = 150 * (1 + 0.12 * np.tanh((1.3 - t) * 3))
    engine = lowpass(saw(pitch, d, 20), 1400) + 0.6 * lowpass(noise(d, rng), 900)
    near = np.exp(-((t - 1.3) / 0.6) ** 2)
    return engine * (0.15 + near) * adsr(d, 0.3, 0.0, 1.0, 0.6)


def eff_ufo():
    d = 2.2
    t = timeline(d)
    f = 600 + 250 * np.sin(2 * np.pi * 5 * t) + 200 * np.sin(2 * np.pi * 0.7 * t)
    return (sine(f, d) + 0.3 * sine(f * 2.01, d)) * adsr(d, 0.2, 0.1, 0.85, 0.4)


def eff_fire():
    rng = rng_for("fire")
    d = 2.2
    roar = lowpass(noise(d, rng), 600, 3) * 2.5 * adsr(d, 0.15, 0.2, 0.85, 0.6)
    crackles = np.zeros(seconds(d))
    for _ in range(50):
        start = rng.uniform(0, d - 0.05)
        c = highpass(noise(0.02, rng), 1800) * decay(0.02, 0.004, attack=0.0)
        crackles += mix(d, (start, c, rng.uniform(0.2, 0.6)))
    whoosh = sweeping_lowpass(noise(0.6, rng), sweep(300, 3000, 0.6)) * np.sin(np.linspace(0, np.pi, seconds(0.6)))
    return roar + crackles + mix(d, (0, whoosh, 0.5))


def eff_press():
    """Hydraulic whine rising while the press comes down, with two clanks."""
    rng = rng_for("press")
    d = 1.3
    whine = lowpass(square(sweep(90, 240, 1.1), 1.1, 2), 1200) * adsr(1.1, 0.05, 0.1, 0.8, 0.1)
    hiss = highpass(noise(1.1, rng), 3000) * 0.25 * adsr(1.1, 0.1, 0.1, 0.8, 0.2)
    clank = metal(0.25, 420)
    return mix(d, (0, whine, 0.5), (0, hiss, 1.0), (0.0, clank, 0.5), (0.6, clank, 0.4))


def metal(duration, base):
    ratios = (1.0, 2.32, 3.17, 4.41, 5.9)
    return sum(sine(base * r, duration) * decay(duration, duration * 0.25 / (1 + i * 0.3), attack=0.0005) / (1 + i)
               for i, r in enumerate(ratios))


def eff_press2():
    rng = rng_for("press2")
    d = 1.1
    boom = lowpass(noise(0.5, rng), 200, 3) * 5 * decay(0.5, 0.1, attack=0.0) + \
        sine(sweep(80, 40, 0.5), 0.5) * decay(0.5, 0.15)
    ring = metal(1.0, 180)
    boing = sine(220 * (1 + 0.3 * np.sin(2 * np.pi * 18 * timeline(0.5)) * np.exp(-timeline(0.5) * 6)), 0.5) * decay(0.5, 0.15)
    return mix(d, (0, boom, 1.0), (0, ring, 0.6), (0.12, boing, 0.4))


EFFECTS = {
    "eff_button": eff_button, "eff_bell": eff_bell, "eff_character": eff_character, "eff_coin": eff_coin,
    "eff_intro": eff_intro, "eff_popup": eff_popup, "eff_popup_notice": eff_popup_notice,
    "eff_popup_open": eff_popup_open, "eff_popup_revival": eff_popup_revival, "eff_quiz": eff_quiz,
    "eff_time_quiz": eff_time_quiz, "eff_noise": eff_noise, "eff_ready": eff_ready, "eff_go": eff_go,
    "eff_right": eff_right, "eff_wrong": eff_wrong, "eff_scream": eff_scream, "eff_hole": eff_hole,
    "eff_bolt": eff_bolt, "eff_wave": eff_wave, "eff_shark": eff_shark, "eff_lava": eff_lava,
    "eff_octopus": eff_octopus, "eff_rock": eff_rock, "eff_storm": eff_storm, "eff_sphinx": eff_sphinx,
    "eff_god1": eff_god1, "eff_god2": eff_god2, "eff_plane": eff_plane, "eff_ufo": eff_ufo,
    "eff_talk": eff_talk, "eff_time_revival": eff_time_revival, "eff_win": eff_win,
    "eff_fail1": eff_fail1, "eff_fail2": eff_fail2, "eff_fail3": eff_fail3, "eff_fail4": eff_fail4,
    "eff_revival": eff_revival, "eff_fire": eff_fire, "eff_press": eff_press, "eff_press2": eff_press2,
}

