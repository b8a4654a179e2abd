#pragma once

#include "instrument/screen/InstrumentPopup.h"
#include "sonvale/core/Driver.h"

namespace vorla {

/// SAVE and LOAD. On phones the engine stands still while either is open.
class SlotPopup : public InstrumentPopup {
public:
    using InstrumentPopup::InstrumentPopup;

    void showPopup() override {
        runOnPhones(false);
        InstrumentPopup::showPopup();
    }

    void hidePopup() override {
        InstrumentPopup::hidePopup();
        runOnPhones(true);
    }

private:
    static void runOnPhones(bool running) {
        if (Config::instance().isPhoneBuild()) sonvale::Driver::getInstance().setRunning(running);
    }
};

}  // namespace vorla
