/*
 * Runs the theremin's screen: it connects the voice and the delay to the engine, turns touches and
 * sensor readings into calls on the player, and builds the controls. A slot is gathered from the
 * controls, the player and the voice. It is put back through the controls' own setters where there
 * are such, so that what is shown and what is heard agree.
 */
#include "theremin/screen/Kelvaromin.h"

#include <span>

#include "controls/Style.h"
#include "instrument/screen/Labels.h"
#include "instrument/screen/WaveformChoices.h"
#include "instrument/sound/DelayTime.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

namespace vorla {
namespace {

constexpr ButtonRow::Layout TOP_LEFT_ROW{{10, 10}};
constexpr ButtonRow::Layout WAVEFORM_ROW{.start = {10, 70}, .gap = 16};
constexpr ButtonRow::Layout CONTROLS_ROW{{10, 50}};

constexpr auto PITCHED_WAVEFORMS = std::span(WAVEFORM_CHOICES).first<4>();
constexpr std::array<Choice<ControlsType>, 2> CONTROLS_CHOICES{{
    {"touch", "touchButton", ControlsType::Touch},
    {"tilt", "tiltButton", ControlsType::Tilt},
}};

// The label has to match the start value: 0.5 times 100 gives "50 VOL", just as the slider's
// callback in `initView` would write it.
const ValueSlider::Setup VOLUME_SLIDER{"Vol", VOLUME, theremin::VOLUME_START, "50 VOL"};
constexpr platform::Point VOLUME_AT{5, 755}, MUTE_AT{440, 755};

constexpr const char* Kelvaromin_ArrowsGraphic = "pictures/arrows.svg";
constexpr platform::Rect HINT{0, 300, 480, 200};
constexpr platform::Point VOLUME_HINT_AT{200, 325}, PITCH_HINT_AT{320, 420};

}  // namespace

// The player asks `popupOn` at each move or reading instead of being told, so opening a popup
// needs no message to it.
Kelvaromin::Kelvaromin(SynthCookie& cookie)
    : InstrumentScreen(cookie, {ScreenCode::Theremin, "theremin", nullptr}),
      _player(_theremin, [this] { return popupOn(); }) {}

// The order counts: `initAudio` makes the delay that `addPopupButtons` dereferences, and READY
// goes out only once the view is built.
void Kelvaromin::init() {
    driver.setRunning(true);
    initAudio();
    listenToInput();
    initView();
    dispatchEvent(CustomEvent(CustomEvent::READY));
    handleLifeCycle();
}

void Kelvaromin::initAudio() {
    engine.processors().push_back(&_theremin);
    // `emplace` builds the delay inside the optional and returns a reference to it, so the
    // engine's pointer holds only as long as `_delay` is neither reset nor filled again.
    engine.processors().push_back(&_delay.emplace(delayMillis(3.0 / 16)));
    // The delay and the engine are both given the voice's own buffer; no second one is set up for
    // the delayed sound.
    _delay->setSignalInput(&_theremin.output);
    engine.setInput(&_theremin.output);
}

void Kelvaromin::listenToInput() {
    if (Config::instance().isPhoneBuild()) {
        _input.push_back(platform::devices().accelerometer.listen(
            [this](platform::Acceleration reading) { _player.onAccelerometerUpdate(reading); }));
    }
    // On the stage, so the finger is followed over every control and beyond the canvas.
    _input.push_back(stage()->pressed.listen([this](const auto& /*press*/) { _player.mouseDown(); }));
    // The player divides by the base width and height, so stage positions are first turned into
    // this screen's own units. On a scaled or shifted canvas the raw ones would give the wrong
    // pitch and gain.
    _input.push_back(
        stage()->moved.listen([this](const auto& move) { _player.mouseMove(globalToLocal(move.position)); }));
    _input.push_back(stage()->released.listen([this](const auto& /*release*/) { _player.mouseUp(); }));
}

void Kelvaromin::initView() {
    // The player uses the same `BAR_HEIGHT` to decide where a finger is silent, so the strips
    // drawn here match the silent ones. With a base height of 800 the lower one starts at 745.
    for (const double y : {0.0, Config::baseHeight - ThereminPlayer::BAR_HEIGHT}) {
        add().draw({{0, y, Config::baseWidth, ThereminPlayer::BAR_HEIGHT}, Config::instance().backdropFill()});
    }

    ButtonRow topRight(*this, actions, TOP_RIGHT_ROW);
    addExitButton(topRight);
    addSlotButtons(topRight);
    addPopupButtons();

    _volumeSlider = &addAt<ValueSlider>(VOLUME_AT, VOLUME_SLIDER, ValueSlider::ON_SCREEN, [this](double vol) {
        _player.updateVolume(vol);
        return wholeLabel(vol * 100, " VOL");
    });
    _muteButton = &ButtonRow(*this, actions, {MUTE_AT}).add("m", "muteButton", [this] { toggleMute(); });
    addHint();
}

// Each popup is made before the button that opens it, because `opens` needs the popup itself.
void Kelvaromin::addPopupButtons() {
    ButtonRow topLeft(*this, actions, TOP_LEFT_ROW);
    _popupDelay = &addPopup<DelayPopup>(actions, *_delay);
    topLeft.add("delay", "delayButtonPopup", opens(*_popupDelay));
    _popupFreq = &addPopup<FreqPopup>(actions, _player, _theremin);
    topLeft.add("freq", "freqButtonPopup", opens(*_popupFreq));

    auto& popupWave = addPopup<InstrumentPopup>(400, 180, "WAVEFORM");
    ButtonRow(popupWave, actions, WAVEFORM_ROW)
        .addChoices(PITCHED_WAVEFORMS, _waveformButtons, [this](Waveform waveform) { setWaveform(waveform); });
    // Only marks the button; the voice already has this waveform.
    _waveformButtons.select(_theremin.getWaveform());
    topLeft.add("wave", "waveButtonPopup", opens(popupWave));

    if (!Config::instance().isPhoneBuild()) return;
    auto& popupControls = addPopup<InstrumentPopup>(400, 180, "CONTROL");
    ButtonRow(popupControls, actions, CONTROLS_ROW)
        .addChoices(CONTROLS_CHOICES, _controlsButtons, [this](ControlsType type) { setControls(type); });
    _controlsButtons.select(_player.controlsType());
    topLeft.add("control", "controlsButtonPopup", opens(popupControls));
}

void Kelvaromin::addHint() {
    addAt<platform::Picture>({HINT.x, HINT.y}, Kelvaromin_ArrowsGraphic).setSize({HINT.width, HINT.height});
    addAt<platform::TextField>(VOLUME_HINT_AT, plainText(), "volume");
    addAt<platform::TextField>(PITCH_HINT_AT, plainText(), "pitch");
}

// Both the buttons and `applySettings` come through here, which keeps the marked button in step
// with the voice.
void Kelvaromin::setWaveform(Waveform waveform) {
    _waveformButtons.select(waveform);
    _theremin.setWaveform(waveform);
}

void Kelvaromin::setControls(ControlsType type) {
    // The desktop player has no sensor, and no button that would lead back to touch.
    if (!Config::instance().isPhoneBuild()) return;
    _controlsButtons.select(type);
    _player.setControls(type);
}

void Kelvaromin::toggleMute() {
    _player.toggleMute();
    // Copies the player's state after the switch, so the button keeps no state of its own that
    // could drift.
    _muteButton->setSelected(_player.muted());
}

platform::Value::Array Kelvaromin::captureSettings() const {
    // Takes the slider's position, the same unit `moveTo` expects in `applySettings`. The player's
    // own volume is already divided by `VOLUME_PER_GAIN` and would not fit.
    const ThereminSlot slot{
        .volume = _volumeSlider->position(),
        .muted = _player.muted(),
        .delay = _popupDelay->settings(),
        .pitch = _popupFreq->settings(),
        .waveform = _theremin.getWaveform(),
        .controlsType = _player.controlsType(),
    };
    return slot.toSettings();
}

bool Kelvaromin::applySettings(const platform::Value& settings) {
    const auto slot = ThereminSlot::fromSettings(settings);
    // The whole array is read before anything is changed, so a malformed one leaves the screen as
    // it was.
    if (!slot) return false;
    _volumeSlider->moveTo(slot->volume);
    _player.setMuted(slot->muted);
    _muteButton->setSelected(slot->muted);
    setWaveform(slot->waveform);
    _popupDelay->apply(slot->delay);
    _popupFreq->apply(slot->pitch);
    // Does nothing outside a phone build, so a slot saved with tilt is played by touch there.
    setControls(slot->controlsType);
    return true;
}

void Kelvaromin::dispose() {
    // Input goes first, so that no press or reading reaches the player while the rest is taken
    // down.
    _input.clear();
    InstrumentScreen::dispose();
    // `_delay` is filled by `initAudio`, so `init` must have run before this.
    _delay->setSignalInput(nullptr);
    // Comes after the base class's `dispose` because the voice may only be disposed of once it has
    // left the chain.
    _theremin.dispose();
}

}  // namespace vorla
