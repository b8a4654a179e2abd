/*
 * Handles the slots, popups and departure of an instrument screen, which serves its own slots as
 * their `ISlotOwner`. There are two ways out. `exit` replaces the temporary state, takes the
 * screen apart and sends `QUIT`, while `deactivate` adds a temporary state and quits the app
 * without disposing of anything here.
 */
#include "instrument/screen/InstrumentScreen.h"

#include "instrument/screen/LoadPopup.h"
#include "instrument/screen/SavePopup.h"
#include "platform/Run.h"

namespace vorla {

InstrumentScreen::InstrumentScreen(SynthCookie& cookie, const Identity& identity)
    : _cookie(cookie), _code(identity.code), _slots(cookie, identity.slotType, *this) {
    // The base is protected, so the cast has to be made here: `emplace` has no access to the
    // conversion.
    if (identity.temporarySlotType)
        _temporarySlot.emplace(cookie, identity.temporarySlotType, static_cast<ISlotOwner&>(*this));
}

bool InstrumentScreen::popupOn() const {
    return std::ranges::any_of(_popups, [](const InstrumentPopup* popup) { return popup->visible(); });
}

void InstrumentScreen::addExitButton(ButtonRow& row) {
    row.add("exit", "exitButton", [this] { exit(); });
}

void InstrumentScreen::addSlotButtons(ButtonRow& row) {
    row.add("save", "saveButton", opens(addPopup<SavePopup>(actions, _slots)));
    row.add("load", "loadButton", opens(addPopup<LoadPopup>(_slots)));
}

void InstrumentScreen::loadTemp() {
    if (_temporarySlot) _temporarySlot->loadTemp();
}

void InstrumentScreen::handleLifeCycle() {
    platform::LifeCycle& lifeCycle = platform::devices().lifeCycle;
    _lifeCycleNotices.push_back(lifeCycle.focusLost.listen([this] { deactivate(); }));
    _lifeCycleNotices.push_back(lifeCycle.exiting.listen([this] { deactivate(); }));
    _lifeCycleNotices.push_back(lifeCycle.focusRegained.listen([this] { activate(); }));
    _lifeCycleNotices.push_back(platform::devices().saveDialog.appearing.listen([this] { remember(); }));
}

void InstrumentScreen::remember() {
    if (_temporarySlot) _temporarySlot->save();
    _cookie.saveParams(SynthCookie::CURRENT_SCREEN, static_cast<int>(_code));
}

void InstrumentScreen::deactivate() {
    remember();
    platform::devices().lifeCycle.quit(0);
}

void InstrumentScreen::exit() {
    // Captures the state before `dispose` empties the engine and the view.
    if (_temporarySlot) _temporarySlot->replace();
    dispose();
    dispatchEvent(CustomEvent(CustomEvent::QUIT));
}

void InstrumentScreen::dispose() {
    driver.setRunning(false);
    engine.removeProcessors();
    engine.setInput(nullptr);

    // These handlers hold `this`, so they must not outlast the screen's working life.
    _lifeCycleNotices.clear();
    actions.clear();
    releaseStage();
    // `_popups` is emptied before the loop, so a second call finds none to dispose of again.
    for (InstrumentPopup* popup : std::exchange(_popups, {})) popup->dispose();
    removeChildren();
}

}  // namespace vorla
