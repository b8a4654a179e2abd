#!/usr/bin/env python3
"""Makes the sample-loop screen's five WAV files and two MIDI files in the given folder, the same every time."""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
TURN = 2 * math.pi
STRINGS_SECONDS = 8  # two bars at 60 BPM
STRINGS_PEAK = 0.33  # three of them at full volume stay below full scale
BAR_SECONDS = 2  # at 120 BPM
TABLE_SIZE = 4096
TICKS_PER_QUARTER = 96


def frequency(note):
    return 440 * 2 ** ((note - 69) / 12)


def bowed_cycle(hertz):
    """One cycle of a bowed string: a sawtooth with two body resonances and a soft top."""

    def level(harmonic):
        at = harmonic * hertz
        body = 1 + 0.8 * math.exp(-(((at - 450) / 200) ** 2)) + 0.9 * math.exp(-(((at - 2300) / 700) ** 2))
        return body / harmonic / (1 + (at / 3200) ** 4)

    levels = [(harmonic, level(harmonic)) for harmonic in range(1, int(7000 / hertz) + 1)]
    return [sum(a * math.sin(TURN * h * i / TABLE_SIZE) for h, a in levels) for i in range(TABLE_SIZE + 1)]


def whole_cycles(hertz):
    """The nearest frequency that ends the loop in the phase in which it began, so the join cannot click."""
    return round(hertz * STRINGS_SECONDS) / STRINGS_SECONDS


def strings(notes, seed):
    """A section holding a chord: three players to a note, each with their own tuning, vibrato and bow."""
    chance = random.Random(seed)
    mix = [0.0] * (STRINGS_SECONDS * RATE)
    for note in notes:
        cycle = bowed_cycle(frequency(note))
        for cents in (-5, 0, 6):
            hertz = whole_cycles(frequency(note + cents / 100))
            vibrato = whole_cycles(4.6 + 1.4 * chance.random())
            reach = 0.003 * hertz / (TURN * vibrato)
            start, bow = chance.random(), TURN * chance.random()
            for i in range(len(mix)):
                time = i / RATE
                position = (start + hertz * time + reach * math.sin(TURN * vibrato * time)) % 1 * TABLE_SIZE
                index = int(position)
                sample = cycle[index] + (position - index) * (cycle[index + 1] - cycle[index])
                mix[i] += sample * (1 + 0.3 * math.sin(bow + TURN * time / STRINGS_SECONDS))
    return normalised(mix, STRINGS_PEAK)


def one_bar(hits):
    """Each hit is a sixteenth and a sound as a function of time. Tails wrap round to the start of the bar."""
    mix = [0.0] * (BAR_SECONDS * RATE)
    for sixteenth, sound in hits:
        for i in range(RATE // 2):
            mix[(sixteenth * len(mix) // 16 + i) % len(mix)] += sound(i / RATE)
    return normalised(mix, 0.7)


def drums():
    chance = random.Random(1)

    def kick(time):
        return math.sin(TURN * (48 * time + 3 * (1 - math.exp(-35 * time)))) * math.exp(-14 * time)

    def snare(time):
        return (chance.random() - 0.5 + 0.3 * math.sin(TURN * 185 * time)) * math.exp(-24 * time)

    def hat(time):
        return 0.3 * (chance.random() - 0.5) * math.exp(-90 * time)

    return one_bar([(s, kick) for s in (0, 7, 10)] + [(s, snare) for s in (4, 12)] + [(s, hat) for s in range(0, 16, 2)])


def bass_line():
    def pluck(note):
        return lambda time: sum(
            math.sin(TURN * h * frequency(note) * time) * math.exp(-(9 + 5 * h) * time) / h for h in range(1, 5)
        )

    return one_bar([(s, pluck(note)) for s, note in ((0, 43), (3, 43), (6, 50), (8, 48), (11, 47), (14, 45))])


def normalised(samples, peak):
    gain = peak / max(map(abs, samples))
    return [sample * gain for sample in samples]


def write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"={len(samples)}h", *(round(sample * 32767) for sample in samples)))


def variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


def write_midi(path, *voices):
    """A track for each voice, which is a list of notes with their lengths in quarters."""
    data = b"MThd" + struct.pack(">IHHH", 6, 0 if len(voices) == 1 else 1, len(voices), TICKS_PER_QUARTER)
    for channel, voice in enumerate(voices):
        track = b""
        for note, quarters in voice:
            track += bytes([0, 0x90 | channel, note, 96])
            track += variable_length(round(quarters * TICKS_PER_QUARTER)) + bytes([0x80 | channel, note, 0])
        track += bytes([0, 0xFF, 0x2F, 0])
        data += b"MTrk" + struct.pack(">I", len(track)) + track
    path.write_bytes(data)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    # Together a G major chord with its sixth and ninth, from the cellos up.
    write_wav(folder / "strings-g-3.wav", strings((43, 59), seed=3))
    write_wav(folder / "strings-g-6.wav", strings((55, 64), seed=6))
    write_wav(folder / "strings-g-9.wav", strings((69, 74), seed=9))
    write_wav(folder / "one-bar-loop-1.wav", drums())
    write_wav(folder / "one-bar-loop-2.wav", bass_line())
    write_midi(folder / "tune-1.mid", [(67, 1.5), (74, 0.5), (71, 1), (76, 1), (74, 0.5), (69, 1), (71, 0.5), (67, 2)])
    write_midi(
        folder / "tune-2.mid",
        [(74, 1), (76, 0.5), (71, 1.5), (69, 1), (64, 0.5), (69, 0.5), (71, 1), (67, 2)],
        [(43, 2), (52, 2), (50, 2), (43, 2)],
    )


if __name__ == "__main__":
    main(Path(sys.argv[1]))
