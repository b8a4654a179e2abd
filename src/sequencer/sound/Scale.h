#pragma once

// The sequencer's pitch model: which notes the 16 rows play.

#include <array>
#include <string_view>

namespace vorla {

constexpr int ROWS = 16;

/// Slots hold these numbers.
enum class Mode { Major = 0, Minor = 1 };

/// Slots hold these codes; 51 and 52 are two different five-note scales.
enum class Scale { Three = 3, Four = 4, Five = 51, FiveB = 52, Six = 6, Seven = 7 };

constexpr int OCTAVE_MIN = -3, OCTAVE_MAX = 3;

/// The top row's note at octave 0, by root code: 0 for C, otherwise 12 minus the root's pitch class.
constexpr std::array<int, 12> StartingNotes{84, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 85};

/// For each row, the semitones down from the row above.
using NotePattern = std::array<int, ROWS>;

constexpr NotePattern NotePatternMajor3{0, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4};   // c e g
constexpr NotePattern NotePatternMajor4{0, 3, 2, 3, 4, 3, 2, 3, 4, 3, 2, 3, 4, 3, 2, 3};   // c e g a
constexpr NotePattern NotePatternMajor5{0, 3, 2, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2, 3, 2, 2};   // c d e g a
constexpr NotePattern NotePatternMajor5b{0, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2};  // c d f g a
constexpr NotePattern NotePatternMajor6{0, 3, 2, 2, 1, 2, 2, 3, 2, 2, 1, 2, 2, 3, 2, 2};   // c d e f g a
constexpr NotePattern NotePatternMajor7{0, 1, 2, 2, 2, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2, 1};   // c d e f g a b
constexpr NotePattern NotePatternMinor3{0, 5, 4, 3, 5, 4, 3, 5, 4, 3, 5, 4, 3, 5, 4, 3};   // c d# g
constexpr NotePattern NotePatternMinor4{0, 2, 3, 4, 3, 2, 3, 4, 3, 2, 3, 4, 3, 2, 3, 4};   // c d# g a#
constexpr NotePattern NotePatternMinor5{0, 2, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2, 3, 2, 2, 3};   // c d# f g a#
constexpr NotePattern NotePatternMinor5b{0, 3, 2, 2, 2, 3, 3, 2, 2, 2, 3, 3, 2, 2, 2, 3};  // c d# f g a
constexpr NotePattern NotePatternMinor6{0, 2, 3, 2, 2, 1, 2, 2, 3, 2, 2, 1, 2, 2, 3, 2};   // c d d# f g a#
constexpr NotePattern NotePatternMinor7{0, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2};   // c d d# f g a a#

/// Null for a scale code that does not exist.
constexpr const NotePattern* notePattern(Mode mode, Scale scale) {
    const bool major = mode == Mode::Major;
    switch (scale) {
        case Scale::Three: return major ? &NotePatternMajor3 : &NotePatternMinor3;
        case Scale::Four: return major ? &NotePatternMajor4 : &NotePatternMinor4;
        case Scale::Five: return major ? &NotePatternMajor5 : &NotePatternMinor5;
        case Scale::FiveB: return major ? &NotePatternMajor5b : &NotePatternMinor5b;
        case Scale::Six: return major ? &NotePatternMajor6 : &NotePatternMinor6;
        case Scale::Seven: return major ? &NotePatternMajor7 : &NotePatternMinor7;
    }
    return nullptr;
}

/// Also for the notes below 0 that the lowest octave reaches.
constexpr std::string_view pitchClassName(int note) {
    constexpr std::array<std::string_view, 12> NOTES{"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};
    return NOTES[(note % 12 + 12) % 12];
}

struct ScaleSettings {
    int rootCode = 0;
    Mode mode = Mode::Major;
    Scale scale = Scale::Five;
    int octave = 0;
};

}  // namespace vorla
