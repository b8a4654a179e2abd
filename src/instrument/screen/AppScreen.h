#pragma once

#include "sonvale/display/AbstractApplication.h"
#include "state/EventDispatcher.h"

namespace vorla {

/// A screen that `Main` opens. It sends "ready" once while it starts, and "quit" only after it has let go of the
/// engine and of the life-cycle notices. Each opening makes a new one.
class AppScreen : public sonvale::AbstractApplication, public EventDispatcher {
public:
    /// Called once, right after the screen has joined the stage.
    virtual void init() {}
};

}  // namespace vorla
