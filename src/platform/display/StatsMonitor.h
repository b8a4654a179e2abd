#pragma once

#include <chrono>

#include "platform/display/TextField.h"

namespace platform {

/// Shows the frame notices per second and the memory in use, refreshed once a second.
class StatsMonitor final : public Node {
public:
    StatsMonitor();

private:
    void countFrame();
    void show(double framesPerSecond);

    TextField& _readout;
    int _frames = 0;
    std::chrono::milliseconds _countedSince{};
    Subscription _added, _removed, _frameNotices;
};

}  // namespace platform
