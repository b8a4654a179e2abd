/*
 * Computes the samples that the sequencer and a drone oscillator are expected to give.
 * PlainSequencer turns its columns into note starts and runs each voice over one shared buffer,
 * while PlainDrone keeps a single voice going and steers it with a slow sine. Both take their
 * waveform from plainWave and send it through their own copy of PlainFilter, whose design() must
 * run before process() unless its type is empty. Delay and mixer are separate steps over finished
 * samples.
 */
#pragma once

// The instruments' sound, written frame by frame with no thought for speed and no code of the app's.
// The tuned render loops are held to it.

#include <bit>
#include <optional>
#include <string>
#include <utility>

#include "support/Sound.h"

namespace support {

/// The noise of a run's only voice, from the start of a block: each block is seeded with one draw of the run.
struct PlainNoise {
    // Follows the run's draws only while the test scripts none and nothing else draws.
    platform::SeededRandom run{ScriptedRandom::SEED};
    std::optional<platform::SeededRandom> block;
    int frame = 0;

    double next() {
        // Reseeds at frames 0, 3072, 6144 and so on. The bits of the drawn double serve as the
        // seed, not its rounded value.
        if (frame++ % BLOCK == 0) block.emplace(std::bit_cast<std::uint64_t>(run.next()));
        return block->next() * 2 - 1;
    }
};

/// Waveform codes as slots hold them.
inline double plainWave(int code, double phase, PlainNoise& noise) {
    // The phase must lie from 0 up to 1. The triangle runs from -1 up to 1 at phase 0.5 and back,
    // the saw and the square stay within 0.5 either way, and any code above 3 gives noise.
    if (code == 0) return phase < 0.5 ? phase * 4 - 1 : 3 - phase * 4;
    if (code == 1) return std::sin(TURN * phase);
    if (code == 2) return (phase * 2 - 1) * 0.5;
    if (code == 3) return phase < 0.5 ? 0.5 : -0.5;
    return noise.next();
}

/// One channel of a cookbook filter, by the type texts that slots hold.
struct PlainFilter {
    std::string type;
    double frequency, resonance, gain;
    std::array<double, 3> b{}, a{};
    // The last two inputs and outputs. design() leaves them alone, so the frequency can change in
    // mid-sound without a restart.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void design(double hertz) {
        const double omega = TURN * hertz / RATE, s = std::sin(omega), c = std::cos(omega);
        const double g = std::pow(10.0, gain / 40), p = g + 1, m = g - 1;
        // The cookbook's shelf term for a slope of about 1.414. The band term below is its formula
        // for a bandwidth of one octave.
        const double beta = 2 * std::sqrt(g) * (s / 2 * std::sqrt((g + 1 / g) * (1 / 1.414213562373095 - 1) + 2));
        const double band = s * std::sinh(std::log(2.0) / 2 * omega / s);
        // The cookbook has s / (2 Q) here, so the resonance equals twice Q. The peak and shelf
        // types replace these values and ignore the resonance.
        a = {1 + s / resonance, -2 * c, 1 - s / resonance};
        if (type == "lowpass") b = {(1 - c) / 2, 1 - c, (1 - c) / 2};
        if (type == "highpass") b = {(1 + c) / 2, -(1 + c), (1 + c) / 2};
        if (type == "peakband") {
            b = {1 + band * g, -2 * c, 1 - band * g};
            a = {1 + band / g, -2 * c, 1 - band / g};
        }
        if (type == "highshelf") {  // the cookbook's low shelf
            b = {g * (p - m * c + beta), 2 * g * (m - p * c), g * (p - m * c - beta)};
            a = {p + m * c + beta, -2 * (m + p * c), p + m * c - beta};
        }
        if (type == "lowshelf") {  // the cookbook's high shelf
            b = {g * (p + m * c + beta), -2 * g * (m + p * c), g * (p + m * c - beta)};
            a = {p - m * c + beta, 2 * (m - p * c), p - m * c - beta};
        }
    }

    double process(double x) {
        if (type.empty()) return x;
        // The coefficients are stored undivided, so each is divided by a[0] here.
        const double y = b[0] / a[0] * x + b[1] / a[0] * x1 + b[2] / a[0] * x2 - a[1] / a[0] * y1 - a[2] / a[0] * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

// The line is a ring whose cell takes in the new sample before it is heard. With feedback 0.5 and
// wet 0.4, a lone 1 gives 0.8 + 0.4 = 1.2 at once and 0.5 * 0.4 = 0.2 after `frames` samples. The
// length must not be 0.
inline Samples plainDelay(Samples sound, std::size_t frames, double feedback, double wet) {
    Samples line(frames);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        double& held = line[i % frames];
        held = sound[i] + held * feedback;
        sound[i] = sound[i] * 0.8 + held * wet;
    }
    return sound;
}

/// One side of the drone's mixer, which hears the oscillators one block late.
inline Samples plainMix(const Samples& sound, double gain) {
    // Starts with a block of silence, so the result is one block longer than the input.
    Samples mixed(BLOCK);
    for (const double sample : sound) mixed.push_back(sample * gain * std::sqrt(0.5));
    return mixed;
}

/// The sequencer from bar 0.
struct PlainSequencer {
    /// For each column, its notes from the top row down.
    std::vector<std::vector<int>> columns;
    double bpm, noteLength;
    int waveform;
    PlainFilter filter;
    double gain;

    Samples render(int blocks) const {
        struct Start {
            std::size_t frame;
            int note;
        };
        std::vector<Start> starts;
        // Counted in bars of 240 / bpm seconds. At 120 bpm a bar is 2 s or 88200 frames, and a
        // step is a sixteenth of it.
        double from = 0;
        for (std::size_t block = 0, step = 0; std::cmp_less(block, blocks); ++block) {
            const double to = from + BLOCK * bpm / 240 / RATE;
            for (; static_cast<double>(step) / 16 < to; ++step) {
                // At 120 bpm step 1 falls on frame 5512.5. That is in block 1, which starts at
                // 3072, so the offset 2440.5 is cut to 2440.
                const auto offset =
                    static_cast<std::size_t>((static_cast<double>(step) / 16 - from) * 240 / bpm * RATE);
                for (const int note : columns[step % columns.size()]) starts.push_back({block * BLOCK + offset, note});
            }
            from = to;
        }

        Samples sound(static_cast<std::size_t>(blocks) * BLOCK);
        // The order matters, because each voice clamps and filters what the buffer already holds.
        // Later starts go first and, within a column, the lowest row.
        for (auto start = starts.rbegin(); start != starts.rend(); ++start)
            addVoice(std::span(sound).subspan(start->frame), start->note);
        for (double& sample : sound) sample *= gain;
        return sound;
    }

    void addVoice(std::span<double> sound, int note) const {
        PlainNoise noise;
        PlainFilter own = filter;
        own.design(own.frequency);
        // The note length counts columns: 2 of 16 columns at 120 bpm last an eighth of a bar,
        // 11025 frames.
        const double duration = std::floor(noteLength / static_cast<double>(columns.size()) * 240 / bpm * RATE);
        // Note 69 gives an exponent of 0 and so 440 Hz; 12 notes more double it.
        const double increment = 440 * std::pow(2.0, (note + 3) / 12.0 - 6) / RATE;
        double phase = 0, k = 1;
        for (double& sample : sound.first(std::min(sound.size(), static_cast<std::size_t>(duration)))) {
            // k starts at 1, so the envelope reaches exactly 0 on the last frame of a full-length
            // note.
            const double envelope = 1 - (k / duration) * (k / duration);
            // The filter hears the sum of this voice and those added before it. Past the note's
            // end the buffer stays untouched.
            sample = own.process(std::clamp(sample + plainWave(waveform, phase, noise) * envelope * 0.2, -0.75, 0.75));
            phase += increment;
            phase -= std::floor(phase);
            k += 1;
        }
    }
};

/// One drone oscillator from its construction, before its delay and the mixer.
struct PlainDrone {
    double hertz;
    int waveform;
    PlainFilter filter;
    std::string lfo;
    double speed, depth;
    // Needs at least 16 characters, as the position wraps at 16.
    std::string gate = "1111111111111111";

    Samples render(int blocks) const {
        PlainNoise noise;
        PlainFilter own = filter;
        own.design(own.frequency);
        double phase = 0, increment = hertz / RATE, level = 0.2, counter = 0, lfoPhase = 0;
        std::size_t position = 1;
        bool open = true;

        Samples sound(static_cast<std::size_t>(blocks) * BLOCK);
        for (double& sample : sound) {
            sample = std::clamp(plainWave(waveform, phase, noise) * level, -0.5, 0.5);
            // The fraction is dropped each time, so a speed below 1 never gets the counter moving.
            // At speed 441 the sine steps every 100 frames and takes 100 steps, or 10000 frames,
            // for a turn.
            counter = std::floor(counter + speed);
            if (counter >= 44100) {
                const double value = std::sin(TURN * lfoPhase);
                lfoPhase = std::fmod(lfoPhase + 0.01, 1);
                // Holds for about 15 steps near the bottom of each turn, and each of them reads
                // one more character, beginning with the second. A closed gate freezes the
                // modulation at its last value; the oscillator sounds on.
                if (value < -0.9) open = gate[position++ % 16] == '1';
                if (open && lfo == "vol") level = 0.2 + 0.2 * (value * depth);
                if (open && lfo == "freq") increment = std::clamp(hertz + 1000 * (value * depth), 0.0, 22050.0) / RATE;
                if (open && lfo == "filter")
                    own.design(std::clamp(own.frequency + 1000 * (value * depth), 10.0, 10000.0));
                counter = 0;
            }
            phase = std::fmod(phase + increment, 1);
            // Runs after the modulation, so a new filter setting already shapes this sample, while
            // a new level or pitch is heard from the next one.
            sample = own.process(sample);
        }
        return sound;
    }
};

}  // namespace support
