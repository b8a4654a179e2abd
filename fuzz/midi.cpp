// Any bytes give notes, a format error, the refusal of system-exclusive messages or the end-of-file error.

#include "sonvale/core/TimeEventNote.h"
#include "sonvale/format/FormatError.h"
#include "sonvale/format/midi/MidiFormat.h"
#include "support/EngineRig.h"

// The rig is static, so it is built at the first input and shared by the later ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const support::EngineRig rig;
    try {
        const auto file = sonvale::MidiFormat::decode(platform::ByteBuffer(std::span(data, size)));
        if (file.toString().empty()) std::abort();
        const sonvale::TimeEventContainer notes = file.toTimeEventContainer(0.5);
        for (const auto& event : notes.vector()) {
            // A cast to a reference throws std::bad_cast for another event type. That is no
            // runtime_error, so no handler here takes it and the run ends as a crash.
            const auto& note = dynamic_cast<const sonvale::TimeEventNote&>(*event);
            // One finite sum proves both terms finite, since infinity or NaN in either carries
            // through.
            if (!std::isfinite(note.barPosition + note.barDuration) || note.barDuration < 0) std::abort();
        }
    } catch (const sonvale::FormatError&) {
    } catch (const platform::EndOfFileError&) {
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()) != "SysEx is not supported yet.") throw;
    }
    return 0;
}
