#include "platform/display/StatsMonitor.h"

#include "platform/Decimal.h"
#include "platform/Run.h"
#include "platform/display/Stage.h"

namespace platform {

StatsMonitor::StatsMonitor() : _readout(add<TextField>(TextFormat{.size = 10, .colour = 0xFFFFFF})) {
    draw({{0, 0, 90, 30}, {0x222222}});
    show(0);
    _added = addedToStage.listen([this] {
        _countedSince = devices().clock.uptime();
        _frameNotices = stage()->listenToFrames([this] { countFrame(); });
    });
    _removed = removedFromStage.listen([this] { _frameNotices.end(); });
}

void StatsMonitor::countFrame() {
    ++_frames;
    const auto now = devices().clock.uptime();
    const double seconds = std::chrono::duration<double>(now - _countedSince).count();
    if (seconds < 1) return;
    show(std::exchange(_frames, 0) / seconds);
    _countedSince = now;
}

void StatsMonitor::show(double framesPerSecond) {
    const double megabytes = static_cast<double>(devices().host.memoryInUse()) / 1e6;
    _readout.setText("FPS " + fixedDecimal(framesPerSecond, 0) + "\nMEM " + fixedDecimal(megabytes, 1) + " MB");
}

}  // namespace platform
