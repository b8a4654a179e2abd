/*
 * Turns the theremin's state into a flat array, where the position gives each element its meaning,
 * and back again. One reader goes over all the elements and is asked at the end whether they were
 * good, so a single bad element rejects the whole array.
 */
#include "theremin/ThereminSlot.h"

#include "instrument/slots/SettingsReader.h"

namespace vorla {
namespace {

using platform::Value;

// 17 and 18 are the name and the type; the other gaps hold no value.
enum Element {
    // These are positions in saved data: renumbering one would make slots that are already stored
    // read wrongly.
    Volume = 0,
    Muted = 1,
    DelayOn = 2,
    DelayLength = 5,
    DelayMix = 6,
    InterpolationOn = 7,
    Note = 8,
    Span = 9,
    WaveformCode = 10,
    ControlsText = 11,
    ElementCount = 19,
};

// In the order of `ControlsType`.
constexpr std::array<std::string_view, 2> CONTROLS_TEXTS{"touch", "tilt"};

}  // namespace

Value::Array ThereminSlot::toSettings() const {
    // Positions that get no assignment below keep a default value. The name and the type are among
    // them, and `getSlotsInfo` lists no record until both are set.
    Value::Array settings(ElementCount);
    settings[Volume] = volume;
    settings[Muted] = muted;
    settings[DelayOn] = delay.on;
    settings[DelayLength] = delay.length;
    settings[DelayMix] = delay.mix;
    settings[InterpolationOn] = pitch.interpolationOn;
    settings[Note] = pitch.note;
    settings[Span] = pitch.range;
    settings[WaveformCode] = static_cast<int>(waveform);
    // Stored as text, unlike the waveform, which is stored as its number.
    settings[ControlsText] = textOf(controlsType, CONTROLS_TEXTS);
    return settings;
}

std::optional<ThereminSlot> ThereminSlot::fromSettings(const Value& settings) {
    SettingsReader read;
    const auto at = [&](Element element) -> const Value& { return settings.element(element); };
    const ThereminSlot slot{
        .volume = read.real(at(Volume), NORMALISED),
        .muted = read.flag(at(Muted)),
        .delay = {read.flag(at(DelayOn)), read.real(at(DelayLength), NORMALISED), read.real(at(DelayMix), NORMALISED)},
        .pitch = {read.flag(at(InterpolationOn)), read.real(at(Note), NOTE), read.real(at(Span), theremin::RANGE)},
        .waveform = read.numbered(at(WaveformCode), Waveform::Square),
        .controlsType = read.named<ControlsType>(at(ControlsText), CONTROLS_TEXTS),
    };
    return read.ok() ? std::optional(slot) : std::nullopt;
}

}  // namespace vorla
