/*
 * Shows the pattern as columns of cells and lets the user paint, clear or randomise it. Each
 * change goes through changePattern(), which sets the cell and the sequencer's pattern together. A
 * new number of beats or a loaded pattern rebuilds the columns through setPattern(), while the row
 * lights and the playhead stay. Presses choose what a drag then paints.
 */
#include "sequencer/screen/PatternGrid.h"

#include "platform/Int32.h"
#include "platform/Run.h"

namespace vorla {
namespace {

constexpr double PITCH = 32;
constexpr double LIGHTS_OFFSET = -35;
constexpr double TOP = 165;
constexpr double FULL_SCALE = 0.8;
constexpr double MAX_SHARE_OF_SCREEN = 0.9;

}  // namespace

PatternGrid::PatternGrid(ZeduvezuduSequencer& sequencer, std::function<bool()> paintingBarred)
    : _sequencer(sequencer),
      _paintingBarred(std::move(paintingBarred)),
      _columns(add()),
      _movingLight(addAt<Light>({0, LIGHTS_OFFSET}, false)),
      _presses(pressed.listen([this](const auto& press) { mouseDown(press); })),
      _moves(moved.listen([this](const auto& move) { mouseMove(move); })) {
    _movingLight.setSelected(true);
    for (int v = 0; v < ROWS; ++v) _lights.push_back(&addAt<Light>({LIGHTS_OFFSET, PITCH * v}, true));
    createBeats(sequencer.beats());
    updateNoteDisplay();
}

void PatternGrid::createBeats(int beats) {
    // A copy is needed because setPattern() writes to the sequencer's pattern while it reads its
    // argument. Going from 16 beats to 20 adds four dark columns; going to 8 drops the last eight.
    Pattern kept = _sequencer.pattern;
    kept.resize(beats);
    setPattern(kept);
}

void PatternGrid::setPattern(const Pattern& pattern) {
    // The sequencer takes the new count first, since the loops below and resize() ask it for the
    // number of beats.
    _sequencer.updateBeats(static_cast<int>(pattern.size()));
    // Emptied together with the columns, as the pointers refer to cells that are about to be
    // removed.
    _buttons.clear();
    _columns.removeChildren();
    for (int u = 0; u < _sequencer.beats(); ++u) addColumn(u);
    for (const Button* cell : _buttons) changePattern(cell->u(), cell->v(), pattern[cell->u()][cell->v()]);
    resize();
}

void PatternGrid::addColumn(int u) {
    _columns.addAt<Light>({PITCH * u, LIGHTS_OFFSET}, false);
    // This order puts cell (u, v) at u * ROWS + v, where changePattern() looks for it.
    for (int v = 0; v < ROWS; ++v) _buttons.push_back(&_columns.addAt<Button>({PITCH * u, PITCH * v}, u, v));
}

void PatternGrid::randomise() {
    platform::RandomSource& random = platform::devices().random;
    // One density is drawn for the whole grid. If next() gives 0.5 here, `oneIn` is 9 and about
    // one cell in nine is lit.
    const int oneIn = platform::toInt32(random.next() * 14 + 2);
    for (const Button* cell : _buttons)
        changePattern(cell->u(), cell->v(), platform::toInt32(random.next() * oneIn) == 0);
}

void PatternGrid::clearButtons() {
    for (const Button* cell : _buttons) changePattern(cell->u(), cell->v(), false);
}

void PatternGrid::changePattern(int u, int v, bool value) {
    _buttons[u * ROWS + v]->setSelected(value);
    _sequencer.pattern[u][v] = value;
}

void PatternGrid::mouseDown(const platform::PointerEvent& press) {
    const auto* cell = dynamic_cast<Button*>(&press.target);
    if (!cell) return;
    _selectMode = !cell->selected();
    changePattern(cell->u(), cell->v(), _selectMode);
}

// A drag sets cells instead of toggling them, so crossing a cell twice does not flip it back.
void PatternGrid::mouseMove(const platform::PointerEvent& move) {
    const auto* cell = dynamic_cast<Button*>(&move.target);
    if (cell && move.buttonDown && !_paintingBarred()) changePattern(cell->u(), cell->v(), _selectMode);
}

void PatternGrid::updateNoteDisplay() {
    const auto names = _sequencer.getNotes();
    for (int v = 0; v < ROWS; ++v) _lights[v]->setText(std::string(names[v]));
}

// Step 1 stands at 0 and step 5 at 128, over its column.
void PatternGrid::showStep(int step) { _movingLight.setX(PITCH * (step - 1)); }

void PatternGrid::resize() {
    const double room = MAX_SHARE_OF_SCREEN * Config::instance().visibleArea().width;
    const double naturalWidth = (_sequencer.beats() + 1) * PITCH;  // with the row lights
    // In a visible width of 800 the room is 720. A loop of 32 beats is 1056 wide and is scaled to
    // about 0.68; one of 24 is 800 wide, would fit at 0.9 and is held at 0.8.
    const double scale = naturalWidth > room ? std::min(room / naturalWidth, FULL_SCALE) : FULL_SCALE;
    setScale(scale, FULL_SCALE);
    // The node's origin is the first column, so the last term moves it right by one pitch to make
    // room for the row lights.
    setPosition({Config::baseWidth / 2.0 - naturalWidth * scale / 2 + PITCH * scale, TOP});
}

}  // namespace vorla
