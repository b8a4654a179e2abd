/*
 * Hands out a new voice per call without looking at the event, which the voice gets through
 * `start`.
 */
#pragma once

#include "sonvale/poly/SimplePolySynthVoice.h"
#include "sonvale/prefab/poly/IPolySynthVoiceFactory.h"

namespace sonvale {

class SimplePolySynthVoiceFactory final : public IPolySynthVoiceFactory {
public:
    static SimplePolySynthVoiceFactory INSTANCE;

    std::shared_ptr<IPolySynthVoice> create(const TimeEventNote& /*event*/) override {
        return std::make_shared<SimplePolySynthVoice>();
    }
};

// Defined out here because the class is still incomplete inside its own body.
inline SimplePolySynthVoiceFactory SimplePolySynthVoiceFactory::INSTANCE;

}  // namespace sonvale
