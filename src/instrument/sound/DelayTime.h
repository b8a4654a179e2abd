#pragma once

#include "platform/Int32.h"
#include "sonvale/core/Engine.h"
#include "sonvale/core/TimeConversion.h"

namespace vorla {

/// Whole milliseconds at the tempo now in force. An instrument asks once, when it opens.
inline int delayMillis(double bars) {
    return platform::toInt32(sonvale::TimeConversion::barsToMillis(bars, sonvale::Engine::getInstance().bpm()));
}

}  // namespace vorla
