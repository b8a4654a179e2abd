/*
 * Decodes MIDI files, some built by csvmidi and some spelled out in hex, and compares the notes
 * they yield or the error they raise. Ticks become bar positions by division by timeDivision,
 * which counts ticks in a bar of four quarters and not in a quarter as the file header does.
 */
#include "sonvale/core/TimeEventNote.h"
#include "sonvale/format/midi/MidiFormat.h"
#include "support/Checks.h"
#include "support/EngineRig.h"
#include "support/Workshop.h"

namespace sonvale {
using namespace support;
namespace {

/// Each as position, length, key and velocity.
std::vector<Samples> notesOf(const MidiFormat& file, double shift = 0) {
    // The container holds velocity as a fraction, so it is scaled back to the file's 0 to 127.
    const TimeEventContainer container = file.toTimeEventContainer(shift);
    std::vector<Samples> notes;
    for (const auto& event : container.vector()) {
        const auto& note = dynamic_cast<const TimeEventNote&>(*event);
        notes.push_back({note.barPosition, note.barDuration, note.note, std::round(note.velocity * 127)});
    }
    return notes;
}

// Format 0, one track, and 0x60 = 96 ticks to a quarter, which makes 384 to a bar.
const QByteArray HEADER = "4d546864 00000006 0000 0001 0060";

QByteArray track(const QByteArray& events) {
    // The length counts decoded bytes, as fromHex skips the spaces: "00 ff 2f 00" gives 00000004.
    // Callers add the end-of-track event themselves.
    return "4d54726b" + QByteArray::number(QByteArray::fromHex(events).size(), 16).rightJustified(8, '0') + events;
}

}  // namespace

struct MidiReader : testing::Test, EngineRig {};

TEST_F(MidiReader, FindsTheNotesOfAFileFromAnotherTool) {
    const Workshop folder;
    folder.write("tune.csv", R"(0, 0, Header, 1, 2, 96
1, 0, Start_track
1, 0, Title_t, "A tune"
1, 0, Time_signature, 3, 2, 24, 8
1, 0, Tempo, 400000
1, 192, Note_on_c, 9, 36, 127
1, 288, Note_off_c, 9, 36, 64
1, 288, End_track
2, 0, Start_track
2, 0, Program_c, 0, 5
2, 0, Note_off_c, 0, 50, 0
2, 0, Note_on_c, 0, 60, 100
2, 48, Channel_aftertouch_c, 0, 9
2, 48, Pitch_bend_c, 0, 9000
2, 96, Note_on_c, 0, 60, 50
2, 384, Note_on_c, 0, 60, 0
2, 384, Note_on_c, 0, 72, 90
2, 38400, Note_on_c, 0, 0, 1
2, 38784, Note_on_c, 0, 0, 0
2, 38784, End_track
0, 0, End_of_file
)");
    const MidiFormat file = MidiFormat::decode(bufferOf(folder.run("csvmidi tune.csv")));
    EXPECT_EQ(file.timeDivision(), 384);
    // The last note comes under running status with a first data byte of 0; key 72 never ends.
    EXPECT_THAT(notesOf(file), ElementsAre(Samples{0, 0.25, 60, 100}, Samples{0.25, 0.75, 60, 50},
                                           Samples{0.5, 0.25, 36, 127}, Samples{100, 1, 0, 1}));
}

TEST_F(MidiReader, ShiftsNotesByChance) {
    fakes.random.script = {0.25};
    const MidiFormat file = MidiFormat::decode(hex(HEADER + track("00 90 3c 7f  60 3c 00  00 ff 2f 00")));
    // The scripted 0.25 times the shift of 2 moves the start from 0 to 0.5 and leaves the length
    // alone.
    EXPECT_THAT(notesOf(file, 2), ElementsAre(Samples{0.5, 0.25, 60, 127}));
}

TEST_F(MidiReader, SaysWhatIsWrongWithABadFile) {
    const QByteArray empty = track("00 ff 2f 00");
    // The lengths 8f ff ff ff 7f and ffffffff both mean 4294967295, which would be -1 in a signed
    // 32-bit number. They must run into the end of the file and not move the reader backwards.
    const std::vector<std::pair<QByteArray, std::string>> cases{
        {"4d546865 00000006 0000 0001 0060" + empty, "Header corrupt"},
        {"4d546864 00000008 0000 0001 0060 0000" + empty, "Header corrupt"},
        {"4d546864 00000006 0003 0001 0060" + empty, "Header corrupt"},
        {"4d546864 00000006 0000 0001 0000" + empty, "Header corrupt"},
        {"4d546864 00000006 0000 0001 e728" + empty, "Header corrupt"},
        {HEADER + "58595a57 00000000", "Unknown tag"},
        {HEADER + empty + "00", "Wrong size"},
        {HEADER + track("00 f0 01 f7"), "SysEx is not supported yet."},
        {HEADER + track("00 90 3c 7f"), "End of file was encountered."},
        {HEADER + track("00 ff 01 8f ff ff ff 7f"), "End of file was encountered."},
        {HEADER + "4d54726b ffffffff 00", "End of file was encountered."},
    };
    for (const auto& test : cases)
        EXPECT_EQ(errorOf([&] { MidiFormat::decode(hex(test.first)); }), test.second) << test.first.toStdString();
}

}  // namespace sonvale
