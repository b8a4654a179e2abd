#pragma once

#include <vector>

#include "sequencer/sound/Scale.h"
#include "sonvale/core/Processor.h"

namespace vorla {

/// By column, then by row from the top; true where a cell is lit.
using Pattern = std::vector<std::array<bool, ROWS>>;

constexpr int BEATS_MIN = 4, BEATS_MAX = 32, BEATS_START = 16;

/// Turns the lit cells of every step that begins in a block into notes for its receiver.
/// A step lasts 1/16 bar however many columns there are, and steps count from bar position 0.
class ZeduvezuduSequencer final : public sonvale::Processor {
public:
    explicit ZeduvezuduSequencer(int beats);

    int beats() const { return static_cast<int>(pattern.size()); }
    /// Replaces the pattern with a dark one.
    void updateBeats(int beats);

    /// A note lasts `noteLength` / `beats` bars.
    void updateNoteLength(double noteLength) { _noteLength = noteLength; }

    const ScaleSettings& scale() const { return _scale; }
    /// Takes a root code.
    void updateNotes(int key);
    void updateKey(Mode key);
    void updateNumberNotes(Scale notes);
    int octave() const { return _scale.octave; }
    /// Stays within the octave limits, which `setOctave` does not check.
    void updateOctave(int dir);
    void setOctave(int octave);

    /// The rows' pitch classes, from the top.
    std::array<std::string_view, ROWS> getNotes() const;

    /// After a block, the column of the next step to be played.
    int index() const { return _index % beats(); }
    void setIndex(int index) { _index = index; }

    bool playing() const { return _playing; }
    void setPlaying(bool playing) { _playing = playing; }
    void togglePlaying() { _playing = !_playing; }

    void process(const sonvale::BlockInfo& info) override;

    Pattern pattern;
    /// Must be set before the first block, and stand later in the chain.
    sonvale::Processor* receiver = nullptr;
    /// The rows' note numbers, from the top.
    std::array<int, ROWS> ZeduVezuduNotes{};

private:
    void computeRows();
    void playStep(int step);

    ScaleSettings _scale;
    double _noteLength = 1;
    int _index = 1;
    bool _playing = true;
};

}  // namespace vorla
