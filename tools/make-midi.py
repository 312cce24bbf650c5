#!/usr/bin/env python3
"""Writes the Zorva background tune as a Standard MIDI File, for tools/make-music.sh.

Usage: tools/make-midi.py OUT.mid
Prints "BPM INTRO_BEATS LOOP_BEATS LOOP_COPIES" so the renderer knows where to cut.

The file holds one long take: the intro (a half-bar call, then the loop's last two
bars), then the loop three times, then two quiet
bars for the last reverb. The renderer keeps the intro and the middle copy of the
loop, so both edges of that copy carry the same ringing notes (see make-music.sh).
Standard library only. Our own tune: C major, 120 beats a minute, 4/4.
"""
import struct
import sys

BPM = 120  # 500000 microseconds a beat: exact in MIDI and a whole number of samples
PPQ = 480
BAR = 4  # beats

# General MIDI programs (0-based) and channel settings: (program, volume, pan).
MARIMBA, GLOCK, NYLON, BASS = 12, 9, 24, 32
CHANNELS = {
    0: (MARIMBA, 100, 58),  # the tune
    1: (GLOCK, 70, 76),     # sparkles
    2: (NYLON, 78, 84),     # ukulele-like off-beat strums
    3: (BASS, 92, 64),      # soft acoustic bass
}
DRUMS = 9
KICK, MARACAS, TRIANGLE = 36, 70, 81

# Note names to MIDI numbers: "C5" is 72.
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def n(name):
    step, octave = name[:-1], int(name[-1])
    shift = 1 if step.endswith("#") else -1 if step.endswith("b") and len(step) > 1 else 0
    return 12 * (octave + 1) + NAMES[step[0]] + shift


# The chords of the loop, one a bar; bar 8 turns back to bar 1.
LOOP_CHORDS = [
    ("C4", "E4", "G4"), ("F4", "A4", "C5"), ("G3", "B3", "D4"), ("C4", "E4", "G4"),
    ("A3", "C4", "E4"), ("F4", "A4", "C5"), ("G3", "B3", "D4"), ("G3", "B3", "F4"),
]
LOOP_ROOTS = [("C2", "G2"), ("F2", "C3"), ("G2", "D3"), ("C2", "G2"),
              ("A2", "E2"), ("F2", "C3"), ("G2", "D3"), ("G2", "B2")]

# The tune: per bar, (beat, length in beats, note).
LOOP_TUNE = [
    [(0, 1, "C5"), (1, 1, "E5"), (2, 1, "G5"), (3, 1, "E5")],
    [(0, 1, "F5"), (1, 1, "A5"), (2, 0.5, "A5"), (2.5, 0.5, "G5"), (3, 1, "F5")],
    [(0, 1, "G5"), (1, 0.5, "D5"), (1.5, 0.5, "E5"), (2, 1, "F5"), (3, 1, "D5")],
    [(0, 1.5, "E5"), (1.5, 0.5, "G5"), (2, 2, "C5")],
    [(0, 1, "A5"), (1, 0.5, "G5"), (1.5, 0.5, "A5"), (2, 1, "C6"), (3, 1, "A5")],
    [(0, 1, "G5"), (1, 0.5, "F5"), (1.5, 0.5, "E5"), (2, 1, "F5"), (3, 1, "A5")],
    [(0, 0.5, "G5"), (0.5, 0.5, "E5"), (1, 1, "D5"), (2, 1, "G5"), (3, 1, "B4")],
    [(0, 0.5, "D5"), (0.5, 0.5, "E5"), (1, 0.5, "F5"), (1.5, 0.5, "G5"), (2, 1, "F5"), (3, 1, "D5")],
]


class Song:
    def __init__(self):
        self.events = []  # (tick, order, channel, bytes)

    def note(self, channel, beat, length, key, velocity):
        on = round(beat * PPQ)
        off = round((beat + length) * PPQ)
        # Note-offs sort before note-ons at the same tick, so repeated notes restart cleanly.
        self.events.append((on, 1, channel, bytes([0x90 | channel, key, velocity])))
        self.events.append((off, 0, channel, bytes([0x80 | channel, key, 0])))


def loop_bar(song, start, bar):
    """One bar of the loop at beat `start`."""
    chord, (root, fifth) = LOOP_CHORDS[bar], LOOP_ROOTS[bar]
    for beat, length, key in LOOP_TUNE[bar]:
        accent = 96 if beat in (0, 2) else 84
        song.note(0, start + beat, length * 0.9, n(key), accent)
        if bar >= 4:  # the second half gets the glockenspiel on the tune, an octave up
            song.note(1, start + beat, length * 0.8, n(key) + 12, 52)
    if bar < 4:  # first half: a bell on the chord's top note, twice a bar
        song.note(1, start + 0, 1, n(chord[2]) + 24, 50)
        song.note(1, start + 2.5, 0.5, n(chord[1]) + 24, 42)
    for off in (0.5, 1.5, 2.5, 3.5):  # off-beat strums, lowest string first
        for i, key in enumerate(chord):
            song.note(2, start + off + i * 0.02, 0.35, n(key), 62 - 4 * i)
    song.note(3, start + 0, 1.8, n(root), 84)
    song.note(3, start + 2, 1.8, n(fifth), 76)
    for eighth in range(8):
        song.note(DRUMS, start + eighth * 0.5, 0.25, MARACAS, 40 if eighth % 2 else 52)
    song.note(DRUMS, start + 0, 0.5, KICK, 48)
    song.note(DRUMS, start + 2, 0.5, KICK, 40)


def intro_call(song, start):
    """The opening half bar: a quick rising bell call over a C chord."""
    for i, key in enumerate(["C5", "E5", "G5", "C6"]):
        song.note(1, start + i * 0.5, 0.45, n(key) + 12, 60 + 4 * i)
        song.note(0, start + i * 0.5, 0.45, n(key), 78 + 4 * i)
    song.note(3, start + 0, 1.8, n("C2"), 78)
    song.note(DRUMS, start + 1.5, 0.5, TRIANGLE, 46)


def build():
    song = Song()
    call, loop_bars, copies = 2, 8, 3
    intro_call(song, 0)
    # The intro ends with the loop's own last two bars, so the notes ringing into the
    # loop's first beat are the same after the intro as after each pass of the loop.
    loop_bar(song, call, 6)
    loop_bar(song, call + BAR, 7)
    intro = call + 2 * BAR
    for copy in range(copies):
        for bar in range(loop_bars):
            loop_bar(song, intro + (copy * loop_bars + bar) * BAR, bar)
    end = intro + (copies * loop_bars + 2) * BAR
    return song, end, intro, loop_bars * BAR, copies


def var_len(value):
    out = bytearray([value & 0x7F])
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def track(events, end_tick):
    data, last = bytearray(), 0
    for tick, _, _, payload in sorted(events, key=lambda e: (e[0], e[1])):
        data += var_len(tick - last) + payload
        last = tick
    data += var_len(max(0, end_tick - last)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    song, end_beat, intro_beats, loop_beats, copies = build()
    end_tick = end_beat * PPQ
    tempo = 60_000_000 // BPM
    meta = [(0, 0, None, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
            (0, 0, None, b"\xff\x58\x04\x04\x02\x18\x08")]
    tracks = [track(meta, end_tick)]
    for channel in sorted(set(c for _, _, c, _ in song.events)):
        setup = []
        if channel in CHANNELS:
            program, volume, pan = CHANNELS[channel]
            setup = [(0, -3, channel, bytes([0xC0 | channel, program])),
                     (0, -2, channel, bytes([0xB0 | channel, 7, volume])),
                     (0, -1, channel, bytes([0xB0 | channel, 10, pan]))]
        else:
            setup = [(0, -2, channel, bytes([0xB0 | channel, 7, 80]))]
        # Reverb send modest, chorus off: chorus would make each pass sound slightly different.
        setup += [(0, -1, channel, bytes([0xB0 | channel, 91, 40])),
                  (0, -1, channel, bytes([0xB0 | channel, 93, 0]))]
        tracks.append(track(setup + [e for e in song.events if e[2] == channel], end_tick))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    with open(argv[1], "wb") as f:
        f.write(header + b"".join(tracks))
    print(BPM, intro_beats, loop_beats, copies)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
