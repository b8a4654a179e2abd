/*
 * Keeps the sequencer's playing flag and the engine's tempo in step: a pause clears the flag and
 * sets the tempo to 0, with the real tempo held in `_barPosition` until play.
 */
#include "sequencer/screen/Transport.h"

#include "platform/Int32.h"

namespace vorla {

Transport::Transport(ButtonRow& row, ZeduvezuduSequencer& sequencer)
    : _sequencer(sequencer), _playPauseButton(row.add("||", "playPauseButton", [this] { togglePlayPause(); })) {
    row.add("<", "rewindButton", [this] { rewind(); });
}

void Transport::togglePlayPause() {
    // Flipped first, so each `paused()` below tells the new state.
    _sequencer.togglePlaying();
    // Pausing drops the tempo's fraction, which leaves what the slider's label shows.
    if (paused()) _barPosition = platform::toInt32(_engine.bpm());
    _engine.setBpm(paused() ? 0 : _barPosition);
    _playPauseButton.setText(paused() ? ">" : "||");
}

void Transport::play() {
    if (paused()) togglePlayPause();
}

void Transport::pause() {
    if (!paused()) togglePlayPause();
}

void Transport::rewind() {
    _engine.setBarPosition(0);
    // A paused sequencer skips its blocks and would keep the old index, so the shown step is reset
    // by hand.
    _sequencer.setIndex(1);
}

void Transport::setTempo(double bpm) {
    if (paused()) {
        _barPosition = bpm;
    } else {
        _engine.setBpm(bpm);
    }
}

}  // namespace vorla
