#pragma once

#include "controls/ButtonRow.h"
#include "instrument/screen/AppScreen.h"
#include "instrument/screen/InstrumentPopup.h"
#include "instrument/slots/TemporarySlot.h"
#include "state/ScreenCode.h"

namespace vorla {

/// What the three instruments do alike: slots, popups, leaving by "exit", and being sent away.
class InstrumentScreen : public AppScreen, protected ISlotOwner {
protected:
    struct Identity {
        ScreenCode code;
        const char* slotType;
        /// Null for an instrument that starts afresh every time.
        const char* temporarySlotType;
    };

    /// Leftward from the top right corner.
    static constexpr ButtonRow::Layout TOP_RIGHT_ROW{.start = {Config::baseWidth - 10, 10}, .leftward = true};

    InstrumentScreen(SynthCookie& cookie, const Identity& identity);

    /// Builds a hidden popup.
    template <class Popup, class... Args>
    Popup& addPopup(Args&&... args) {
        auto& popup = add<Popup>(std::forward<Args>(args)...);
        _popups.push_back(&popup);
        return popup;
    }
    static ButtonActions::Action opens(InstrumentPopup& popup) {
        return [&popup] { popup.showPopup(); };
    }
    bool popupOn() const;

    void addExitButton(ButtonRow& row);
    /// "save" and "load", with their popups.
    void addSlotButtons(ButtonRow& row);

    void loadTemp();
    /// From here on, losing the focus remembers this screen and quits the app; the save dialog only remembers it.
    void handleLifeCycle();

    /// The "exit" button: keeps the state, disposes of the screen and sends "quit".
    virtual void exit();
    /// Stops the sound, empties the engine and drops the view. Tempo and bar position stay as they are.
    virtual void dispose();

    ButtonActions actions{*this};

private:
    void activate() { loadTemp(); }
    void deactivate();
    /// Stores what the next start needs to come back here.
    void remember();

    SynthCookie& _cookie;
    ScreenCode _code;
    SlotShelf _slots;
    std::optional<TemporarySlot> _temporarySlot;
    std::vector<InstrumentPopup*> _popups;
    platform::Subscriptions _lifeCycleNotices;
};

}  // namespace vorla
