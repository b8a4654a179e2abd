#pragma once

#include "platform/Interface.h"
#include "platform/Notice.h"

namespace platform {

class LifeCycle : public Interface {
public:
    /// Only after the app had the focus, and never on account of its own save dialog.
    Notice<> focusLost;
    /// Only after a reported loss.
    Notice<> focusRegained;
    /// The system is about to end the app, whether or not anyone listens.
    Notice<> exiting;

    /// Ends the app once the running handler has returned. No life-cycle notice follows.
    virtual void quit(int status) = 0;
};

}  // namespace platform
