#pragma once

// The notes of the drone and the theremin, counted from C0. The frequencies are rounded, not equal-tempered.

#include <array>
#include <cmath>
#include <string>

namespace vorla {

inline double noteFrequency(int note) {
    constexpr std::array BASE_FREQUENCIES{16.35, 17.32, 18.35, 19.45, 20.6,  21.83,
                                          23.12, 24.5,  25.96, 27.5,  29.14, 30.87};
    return std::ldexp(BASE_FREQUENCIES.at(note % 12), note / 12);
}

/// "C2" for note 24.
inline std::string noteName(int note) {
    constexpr std::array NOTES{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return NOTES.at(note % 12) + std::to_string(note / 12);
}

}  // namespace vorla
