#pragma once

#include "controls/ButtonActions.h"
#include "state/EventDispatcher.h"

namespace vorla {

/// One octave of keys with exactly one lit. A click sends "changeKey" with the key's root code in `params.key`.
class Keyboard final : public platform::Node, public EventDispatcher {
public:
    Keyboard();

    /// Lights a key, without an event. Key indexes run over the white keys first, then the black.
    void setKey(int keyIndex);
    static int keyIndexOf(int rootCode);

private:
    void drawKey(int keyIndex);

    ButtonActions _clicks{*this};
    int _currentKey = 0;
};

}  // namespace vorla
