"""Small synthesiser for the game's sounds: oscillators, envelopes, noise, filters and mixing,
all on numpy arrays of float samples at RATE (mono).

Randomness comes only from generators seeded by the caller, so every run gives the same samples.
"""
import numpy as np
from scipy import signal

RATE = 44100


def seconds(n):
    return int(round(n * RATE))


def timeline(duration):
    return np.arange(seconds(duration)) / RATE


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        base -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((base + 12 * (octave - 4)) / 12)


def phase(freq, duration):
    """Running phase (radians) of a frequency that may change over time."""
    n = seconds(duration)
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,)) if np.ndim(freq) == 0 else np.asarray(freq)
    return 2 * np.pi * np.cumsum(f) / RATE


def sine(freq, duration):
    return np.sin(phase(freq, duration))


def square(freq, duration, softness=4.0):
    """A rounded square wave (tanh of a sine), gentle on the ears."""
    return np.tanh(softness * np.sin(phase(freq, duration))) / np.tanh(softness)


def saw(freq, duration, harmonics=12):
    ph = phase(freq, duration)
    return sum(((-1) ** (k + 1)) * np.sin(k * ph) / k for k in range(1, harmonics + 1)) * (2 / np.pi)


def triangle(freq, duration):
    return 2 / np.pi * np.arcsin(np.sin(phase(freq, duration)))


def pulse(freq, duration, width=0.25, harmonics=10):
    ph = phase(freq, duration)
    return sum(np.sin(np.pi * k * width) / k * np.cos(k * ph) for k in range(1, harmonics + 1)) * (4 / np.pi) * 0.5


def noise(duration, rng):
    return rng.uniform(-1.0, 1.0, seconds(duration))


def sweep(start, end, duration, curve="exp"):
    """A frequency glide from start to end over duration."""
    x = np.linspace(0.0, 1.0, seconds(duration))
    if curve == "exp":
        return start * (end / start) ** x
    return start + (end - start) * x


def adsr(duration, attack=0.005, decay=0.05, sustain=0.7, release=0.05):
    n = seconds(duration)
    a, d, r = seconds(attack), seconds(decay), seconds(release)
    s = max(0, n - a - d - r)
    env = np.concatenate([np.linspace(0, 1, a, endpoint=False), np.linspace(1, sustain, d, endpoint=False),
                          np.full(s, sustain), np.linspace(sustain, 0, r)])
    return fit(env, n)


def decay(duration, time_constant, attack=0.003):
    t = timeline(duration)
    env = np.exp(-t / time_constant)
    a = seconds(attack)
    if a:
        env[:a] *= np.linspace(0, 1, a)
    return env


def fade(x, fade_in=0.005, fade_out=0.02):
    x = x.copy()
    a, b = seconds(fade_in), seconds(fade_out)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def fit(x, n):
    if len(x) >= n:
        return x[:n]
    return np.concatenate([x, np.zeros(n - len(x))])


def lowpass(x, cutoff, order=2):
    b, a = signal.butter(order, min(cutoff, RATE * 0.45) / (RATE / 2), "low")
    return signal.lfilter(b, a, x)


def highpass(x, cutoff, order=2):
    b, a = signal.butter(order, cutoff / (RATE / 2), "high")
    return signal.lfilter(b, a, x)


def bandpass(x, low, high, order=2):
    b, a = signal.butter(order, [low / (RATE / 2), min(high, RATE * 0.45) / (RATE / 2)], "band")
    return signal.lfilter(b, a, x)


def sweeping_lowpass(x, cutoffs, block=256):
    """A lowpass whose cutoff follows the array `cutoffs` (one value per sample), block by block."""
    out = np.zeros_like(x)
    zi = None
    for start in range(0, len(x), block):
        c = float(np.clip(cutoffs[min(start, len(cutoffs) - 1)], 40, RATE * 0.45))
        b, a = signal.butter(2, c / (RATE / 2), "low")
        if zi is None:
            zi = signal.lfilter_zi(b, a) * 0
        out[start:start + block], zi = signal.lfilter(b, a, x[start:start + block], zi=zi)
    return out


def formant_voice(freq, duration, vowel="a", harmonics=30):
    """A cartoon voice: a sawtooth through two vowel formants."""
    formants = {"a": (800, 1200), "o": (500, 900), "e": (500, 1900), "u": (350, 800), "i": (300, 2300)}
    f1, f2 = formants[vowel]
    src = saw(freq, duration, harmonics)
    return bandpass(src, f1 * 0.7, f1 * 1.3) * 1.2 + bandpass(src, f2 * 0.8, f2 * 1.2) * 0.7


def vibrato(freq, duration, rate=6.0, depth=0.02):
    t = timeline(duration)
    base = np.broadcast_to(np.asarray(freq, dtype=float), t.shape)
    return base * (1 + depth * np.sin(2 * np.pi * rate * t))


def bell_tone(freq, duration, brightness=1.0):
    """Inharmonic partials of a struck bell, each dying at its own rate."""
    partials = [(0.5, 0.35, 1.6), (1.0, 1.0, 1.0), (2.0, 0.45, 0.6), (2.76, 0.5 * brightness, 0.4),
                (5.4, 0.25 * brightness, 0.22), (8.93, 0.12 * brightness, 0.12)]
    out = np.zeros(seconds(duration))
    for ratio, amp, life in partials:
        out += amp * sine(freq * ratio, duration) * decay(duration, life * duration * 0.35, attack=0.001)
    return out


def pluck(freq, duration, brightness=0.5):
    """Soft plucked string: a few harmonics with faster decay of the upper ones."""
    out = np.zeros(seconds(duration))
    for k in range(1, 7):
        out += (brightness ** (k - 1)) * sine(freq * k, duration) * decay(duration, 0.35 / k, attack=0.002)
    return out


def mix(length, *parts):
    """Sums (offset_seconds, samples, gain) parts into a buffer of `length` seconds."""
    out = np.zeros(seconds(length))
    for offset, samples, gain in parts:
        start = seconds(offset)
        end = min(len(out), start + len(samples))
        if end > start:
            out[start:end] += gain * samples[:end - start]
    return out


def place(out, offset, samples, gain=1.0, wrap=False):
    """Adds samples into out at offset seconds; with wrap, what runs past the end continues at the
    start (so a loop's last notes ring into its first beat)."""
    start = seconds(offset) % len(out) if wrap else seconds(offset)
    n = len(samples)
    if not wrap:
        end = min(len(out), start + n)
        if end > start:
            out[start:end] += gain * samples[:end - start]
        return
    idx = (start + np.arange(n)) % len(out)
    np.add.at(out, idx, gain * samples)


def normalise(x, rms_db, peak_db=-1.0, window=0.05):
    """Scales to the given RMS over the sound's loud part, then softly limits the peaks."""
    x = x - np.mean(x)
    w = max(1, seconds(window))
    frames = len(x) // w
    if frames:
        blocks = x[:frames * w].reshape(frames, w)
        levels = np.sqrt(np.mean(blocks ** 2, axis=1))
        loud = levels[levels >= levels.max() * 0.25]
        rms = np.sqrt(np.mean(loud ** 2))
    else:
        rms = np.sqrt(np.mean(x ** 2))
    if rms <= 0:
        return x
    return limit(x * (10 ** (rms_db / 20) / rms), peak_db)


def short_term_rms(x, window=0.3):
    """Highest RMS over any `window` seconds (a short sound counts as padded with silence)."""
    w = seconds(window)
    padded = np.concatenate([x, np.zeros(max(0, w - len(x)))])
    running = np.concatenate([[0.0], np.cumsum(padded ** 2)])
    energy = (running[w:] - running[:-w]) / w
    return float(np.sqrt(max(energy.max(), 0.0)))


def level_effect(x, target_db, peak_db=-1.0, rounds=4):
    """Brings the loudest 0.3 s of an effect to target_db, limiting peaks at peak_db; repeated
    because the limiter takes a little level off loud, peaky sounds."""
    y = x - np.mean(x)
    for _ in range(rounds):
        level = short_term_rms(y)
        if level <= 0:
            return y
        y = limit(y * (10 ** (target_db / 20) / level), peak_db)
    return y


def limit(y, peak_db):
    ceiling = 10 ** (peak_db / 20)
    knee = ceiling * 0.7
    over = np.abs(y) > knee
    if not np.any(over):
        return y
    soft = np.sign(y) * (knee + (ceiling - knee) * np.tanh((np.abs(y) - knee) / (ceiling - knee)))
    return np.where(over, soft, y)
