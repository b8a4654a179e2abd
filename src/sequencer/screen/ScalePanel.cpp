/*
 * Lays out the controls for root, octave, mode and scale and keeps them in step with the
 * sequencer. Every change, by click or from a slot, goes to the sequencer first; showSettings()
 * then reads the result back into the keyboard, the button groups, the octave text and the grid's
 * row names. The controls therefore show the sequencer's state and not what was asked for.
 */
#include "sequencer/screen/ScalePanel.h"

#include <span>

#include "platform/Int32.h"

namespace vorla {
namespace {

constexpr platform::Point KEYBOARD{10, 600};

// The columns, measured from the keyboard's right edge.
constexpr double OCTAVE_COLUMN = 10, MODE_COLUMN = 70, SCALE_COLUMN = 120;
constexpr double ROW_PITCH = 40;
constexpr double OCTAVE_TEXT_Y = 630, OCTAVE_TEXT_HEIGHT = 20, OCTAVE_UP_Y = 655;

constexpr std::array<Choice<Mode>, 2> MODES{{
    {"maj", "majButton", Mode::Major},
    {"min", "minButton", Mode::Minor},
}};

// The order matters, because the constructor takes these two at a time for its rows. Two entries
// share the label "5 note" but have different names and scales.
constexpr std::array<Choice<Scale>, 6> SCALES{{
    {"3 note", "note3Button", Scale::Three},
    {"4 note", "note4Button", Scale::Four},
    {"5 note", "note5Button", Scale::Five},
    {"5 note", "note5bButton", Scale::FiveB},
    {"6 note", "note6Button", Scale::Six},
    {"7 note", "note7Button", Scale::Seven},
}};

ButtonRow::Layout smallButtons(double x, double y) { return {.start = {x, y}, .fontSize = ButtonB::SMALL_FONT}; }

}  // namespace

ScalePanel::ScalePanel(ButtonActions& actions, ZeduvezuduSequencer& sequencer, PatternGrid& grid)
    : _sequencer(sequencer), _grid(grid), _keyboard(addAt<Keyboard>(KEYBOARD)) {
    // The root code is read from the event as a double, so the value under "key" has to be a
    // number.
    _keyChanges = _keyboard.addEventListener(CustomEvent::CHANGE_KEY, [this](const CustomEvent& event) {
        changeKey(platform::toInt32(*event.params().at("key").as<double>()));
    });

    // The columns are placed from the keyboard's actual width, so they move along if its keys
    // change.
    const double edge = _keyboard.x() + _keyboard.width();
    addOctaveColumn(actions, edge + OCTAVE_COLUMN);
    // One choice per row, all in the same group, so that showSettings() can select among both
    // modes with one call.
    for (const std::size_t row : {0, 1}) {
        ButtonRow(*this, actions, smallButtons(edge + MODE_COLUMN, KEYBOARD.y + ROW_PITCH * static_cast<double>(row)))
            .addChoices(std::span(MODES).subspan(row, 1), _modeButtons, [this](Mode mode) { updateKey(mode); });
    }
    // Row 0 takes entries 0 and 1 and row 2 takes 4 and 5, which puts that last row at a y of 600
    // + 2 * 40 = 680.
    for (const std::size_t row : {0, 1, 2}) {
        ButtonRow(*this, actions, smallButtons(edge + SCALE_COLUMN, KEYBOARD.y + ROW_PITCH * static_cast<double>(row)))
            .addChoices(std::span(SCALES).subspan(2 * row, 2), _scaleButtons,
                        [this](Scale scale) { updateNotes(scale); });
    }
    // Comes last, since it needs the octave text and the button groups to be in place.
    showSettings();
}

void ScalePanel::addOctaveColumn(ButtonActions& actions, double x) {
    const ButtonB& down = ButtonRow(*this, actions, smallButtons(x, KEYBOARD.y)).add("oct - ", "octaveDown", [this] {
        updateOctave(-1);
    });
    _octaveText = &addAt<platform::TextField>({x, OCTAVE_TEXT_Y}, plainText(15, platform::TextFormat::Align::Centre));
    _octaveText->setName("octaveText");
    // As wide as the button above it, so the centred number sits under that button's middle.
    _octaveText->setBox(down.width(), OCTAVE_TEXT_HEIGHT);
    ButtonRow(*this, actions, smallButtons(x, OCTAVE_UP_Y)).add("oct +", "octaveUp", [this] { updateOctave(1); });
}

// Sets all four values before the display is refreshed once. The octave is set outright here,
// while the buttons move it by one.
void ScalePanel::apply(const ScaleSettings& settings) {
    _sequencer.updateKey(settings.mode);
    _sequencer.updateNotes(settings.rootCode);
    _sequencer.updateNumberNotes(settings.scale);
    _sequencer.setOctave(settings.octave);
    showSettings();
}

void ScalePanel::changeKey(int rootCode) {
    _sequencer.updateNotes(rootCode);
    showSettings();
}

void ScalePanel::updateKey(Mode mode) {
    _sequencer.updateKey(mode);
    showSettings();
}

void ScalePanel::updateNotes(Scale scale) {
    _sequencer.updateNumberNotes(scale);
    showSettings();
}

void ScalePanel::updateOctave(int dir) {
    _sequencer.updateOctave(dir);
    showSettings();
}

void ScalePanel::showSettings() {
    const ScaleSettings& settings = _sequencer.scale();
    // Lighting a key this way sends no event, so it does not lead back into changeKey().
    _keyboard.setKey(Keyboard::keyIndexOf(settings.rootCode));
    _modeButtons.select(settings.mode);
    _scaleButtons.select(settings.scale);
    _octaveText->setText(std::to_string(settings.octave));
    // The rows' names depend on each of the four settings, so they are renewed here whichever one
    // changed.
    _grid.updateNoteDisplay();
}

}  // namespace vorla
