/*
 * Serves accelerometer readings from Qt; `_owner` parents the listening sensors, which go with it
 * at the latest.
 */
#pragma once

#include <QObject>

#include "platform/Accelerometer.h"

namespace platform {

class QtAccelerometer final : public Accelerometer {
public:
    Subscription listen(std::function<void(Acceleration)> handler) override;

private:
    QObject _owner;
};

}  // namespace platform
