#pragma once

namespace vorla {

/// The store's `currentscreen` holds these numbers, all but the last.
enum class ScreenCode { Menu = 0, Sequencer = 1, Theremin = 2, Drone = 3, Sampler = 4 };

}  // namespace vorla
