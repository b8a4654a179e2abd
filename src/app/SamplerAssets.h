#pragma once

// The sample-loop screen's sound and MIDI files, each read once in a run. A bad file throws its reader's error.

#include "platform/Run.h"
#include "sonvale/format/midi/MidiFormat.h"
#include "sonvale/format/wav/WAVDecoder.h"

namespace vorla {

struct Midi {
    static const Midi& instance() { return platform::Run::current().single<Midi>(); }

    static sonvale::MidiFormat read(const std::string& name) {
        return sonvale::MidiFormat::decode(platform::devices().host.asset("sounds/" + name + ".mid"));
    }

    sonvale::MidiFormat MIDI_TUNE_1 = read("tune-1");
    sonvale::MidiFormat MIDI_TUNE_2 = read("tune-2");
};

struct Sounds {
    static Sounds& instance() { return platform::Run::current().single<Sounds>(); }

    Sounds();

    sonvale::WAVDecoder ONE_BAR_LOOP_1, ONE_BAR_LOOP_2, STRINGS_G_3, STRINGS_G_6, STRINGS_G_9;
};

}  // namespace vorla
