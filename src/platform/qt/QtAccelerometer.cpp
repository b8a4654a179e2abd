/*
 * Listens to the first real accelerometer that starts, and hands on its readings in units of
 * standard gravity for as long as the returned subscription lasts.
 */
#include "platform/qt/QtAccelerometer.h"

#include <QAccelerometer>

#include "platform/Delivery.h"
#include "platform/qt/ObjectSubscription.h"

namespace platform {
namespace {

constexpr double STANDARD_GRAVITY = 9.80665;

}  // namespace

Subscription QtAccelerometer::listen(std::function<void(Acceleration)> handler) {
    for (const QByteArray& backend : QSensor::sensorsForType(QAccelerometer::sensorType)) {
        // Qt's dummy backend connects on any machine and invents readings.
        if (backend.startsWith("dummy")) continue;
        auto sensor = std::make_unique<QAccelerometer>();
        sensor->setIdentifier(backend);
        // A backend that does not start is passed over. The handler is still intact for the next
        // one, as it is moved only after a start succeeds.
        if (!sensor->start()) continue;
        QObject::connect(sensor.get(), &QSensor::readingChanged,
                         [reading = sensor->reading(), handler = std::move(handler)] {
                             const Delivery delivery;
                             // Qt reports metres per second squared, so a reading of 4.903325
                             // becomes 0.5.
                             handler({reading->x() / STANDARD_GRAVITY, reading->y() / STANDARD_GRAVITY});
                         });
        return subscriptionOf(std::move(sensor), _owner);
    }
    return {};
}

}  // namespace platform
