#pragma once

#include "controls/ButtonRow.h"
#include "sequencer/sound/ZeduvezuduSequencer.h"
#include "sonvale/core/Engine.h"

namespace vorla {

/// Play, pause, rewind and the tempo. A pause is a tempo of 0: the bar position stands still and notes ring out.
class Transport {
public:
    /// Adds the play/pause and rewind buttons to `row`.
    Transport(ButtonRow& row, ZeduvezuduSequencer& sequencer);
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    bool paused() const { return !_sequencer.playing(); }
    void togglePlayPause();
    void play();
    void pause();
    void rewind();

    /// While paused, the tempo is held for the next play.
    void setTempo(double bpm);

    /// The latest step handed to the synthesizer, from 1 to the number of beats.
    int shownStep() const { return _sequencer.index() == 0 ? _sequencer.beats() : _sequencer.index(); }

private:
    sonvale::Engine& _engine = sonvale::Engine::getInstance();
    ZeduvezuduSequencer& _sequencer;
    ButtonB& _playPauseButton;
    /// A tempo, not a position: the one at which play will resume.
    double _barPosition = 0;
};

}  // namespace vorla
