/*
 * Turns a MIDI file into notes in two stages. Decoding checks the header, then cuts out each track
 * chunk and lets a track sort its events by channel. Conversion walks each channel in file order,
 * pairs a key strike with the event that ends it and gathers the notes of all tracks in one
 * container.
 */
#include "sonvale/format/midi/MidiFormat.h"

#include <map>

#include "platform/Run.h"
#include "sonvale/core/TimeEventNote.h"
#include "sonvale/format/FormatError.h"

namespace sonvale {
namespace {

constexpr std::uint32_t HEADER_TAG = 0x4D546864;  // "MThd"
constexpr std::uint32_t TRACK_TAG = 0x4D54726B;   // "MTrk"
constexpr std::uint32_t HEADER_LENGTH = 6;
constexpr int QUARTERS_PER_BAR = 4;

TimeEventPtr createNote(const MidiChannelEvent& noteOn, double end, double shift) {
    if (noteOn.position() > end) throw std::range_error("");
    auto note = std::make_shared<TimeEventNote>();
    // The random part moves the start only. The length comes from the unshifted positions, so a
    // late note also ends late.
    note->barPosition = noteOn.position() + platform::devices().random.next() * shift;
    note->barDuration = end - noteOn.position();
    note->note = noteOn.param0();
    note->velocity = noteOn.param1() / 127.0;
    return note;
}

void appendNotes(const std::vector<MidiChannelEvent>& channel, double shift, std::vector<TimeEventPtr>& notes) {
    std::map<int, MidiChannelEvent> pending;
    for (const MidiChannelEvent& event : channel) {
        if (event.type() != MidiChannelEvent::NOTE_ON && event.type() != MidiChannelEvent::NOTE_OFF) continue;
        const int key = event.param0();
        // Striking a key again ends its note just as releasing it does.
        if (const auto sounding = pending.extract(key))
            notes.push_back(createNote(sounding.mapped(), event.position(), shift));
        // A strike at velocity 0 is a release and opens no note. The extract above has freed the
        // key, without which emplace would keep the older strike.
        if (event.type() == MidiChannelEvent::NOTE_ON && event.param1() > 0) pending.emplace(key, event);
    }
}

}  // namespace

MidiFormat MidiFormat::decode(platform::ByteBuffer bytes) {
    bytes.setEndian(std::endian::big);
    bytes.setPosition(0);
    if (bytes.read<std::uint32_t>() != HEADER_TAG) throw FormatError::HEADER_CORRUPT;
    if (bytes.read<std::uint32_t>() != HEADER_LENGTH) throw FormatError::HEADER_CORRUPT;
    const int formatType = bytes.read<std::uint16_t>();
    const int numTracks = bytes.read<std::uint16_t>();
    // 480 ticks per quarter become 1920 per bar. Read as signed, a division with its top bit set,
    // which is the SMPTE form, turns negative and is refused below.
    const int timeDivision = bytes.read<std::int16_t>() * QUARTERS_PER_BAR;
    // The bound on the type keeps the lookup in `toString` in range, and the one on the division
    // keeps the tracks from dividing by 0.
    if (formatType >= std::ssize(TYPE_DESCRIPTION) || timeDivision <= 0) throw FormatError::HEADER_CORRUPT;

    std::vector<MidiTrack> tracks;
    for (int index = 0; index < numTracks; ++index) {
        if (bytes.read<std::uint32_t>() != TRACK_TAG) throw FormatError::TAG_UNKNOWN;
        const auto length = bytes.read<std::uint32_t>();
        // With a buffer of its own a track cannot read on into the next chunk. Its events are read
        // byte by byte, so no byte order needs setting.
        platform::ByteBuffer chunk(bytes.readBytes(length));
        tracks.emplace_back(index).decode(chunk, timeDivision);
    }
    if (bytes.bytesAvailable() != 0) throw FormatError::SIZE_MISMATCH;
    return {formatType, timeDivision, std::move(tracks)};
}

TimeEventContainer MidiFormat::toTimeEventContainer(double shift) const {
    std::vector<TimeEventPtr> notes;
    for (const MidiTrack& track : _tracks) {
        for (const auto& channel : track.channels()) appendNotes(channel, shift, notes);
    }
    TimeEventContainer container;
    container.pushMany(notes);
    return container;
}

std::string MidiFormat::toString() const {
    return "[MidiFormat type: " + std::string(TYPE_DESCRIPTION.at(_formatType)) +
           ", timeDivision: " + std::to_string(_timeDivision) + ", numTracks: " + std::to_string(_tracks.size()) + "]";
}

}  // namespace sonvale
