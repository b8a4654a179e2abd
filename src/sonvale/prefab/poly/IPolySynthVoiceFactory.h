#pragma once

#include <memory>

#include "sonvale/prefab/poly/IPolySynthVoice.h"

namespace sonvale {

class IPolySynthVoiceFactory : public platform::Interface {
public:
    /// A new voice, which the synthesizer then starts.
    virtual std::shared_ptr<IPolySynthVoice> create(const TimeEventNote& event) = 0;
};

}  // namespace sonvale
