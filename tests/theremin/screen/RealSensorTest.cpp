// Tilt through Qt's own sensor classes.

#include <QAccelerometer>
#include <QSensorBackend>
#include <QSensorManager>
#include <QTest>

#include "platform/qt/QtAccelerometer.h"
#include "support/Checks.h"
#include "support/TestApp.h"

namespace vorla {
using namespace support;
namespace {

// Stands in for the hardware behind QAccelerometer. Qt starts and stops it, and while it runs a
// test can reach it through `running` and send readings.
class TestSensor final : public QSensorBackend {
public:
    explicit TestSensor(QSensor* sensor) : QSensorBackend(sensor) { setReading<QAccelerometerReading>(&_reading); }

    void start() override { running = this; }
    void stop() override { running = nullptr; }

    // Takes metres per second squared, the unit of Qt's accelerometer readings. The reading must
    // be filled in before Qt is told of it.
    void report(double x, double y) {
        _reading.setX(x);
        _reading.setY(y);
        newReadingAvailable();
    }

    static inline TestSensor* running = nullptr;

private:
    QAccelerometerReading _reading;
};

// Registered for just as long as it lives, so the test backend does not leak into the other test,
// which needs the dummy alone.
struct TestSensorFactory final : QSensorBackendFactory {
    TestSensorFactory() { QSensorManager::registerBackend(QAccelerometer::sensorType, "a.test.sensor", this); }
    ~TestSensorFactory() override { QSensorManager::unregisterBackend(QAccelerometer::sensorType, "a.test.sensor"); }

    QSensorBackend* createBackend(QSensor* sensor) override { return new TestSensor(sensor); }
};

}  // namespace

struct RealSensor : testing::Test {
    void startTilting() {
        app.fakes.realAccelerometer = &accelerometer;
        app.settings.deviceType = DeviceType::Android;
        app.startIn("thereminButton");
        for (const char* name : {"controlsButtonPopup", "tiltButton", "closeButton"}) app.tap(name);
    }

    // Declared before `app`, which is handed its address, so that it is destroyed after it.
    platform::QtAccelerometer accelerometer;
    TestApp app;
};

TEST_F(RealSensor, PlaysInUnitsOfGravityAndStopsWithTheScreen) {
    const TestSensorFactory factory;
    startTilting();
    ASSERT_TRUE(TestSensor::running);
    // Half and three quarters of standard gravity, 9.80665. If they were not divided by it, the
    // pitch and level would differ from those that a tilt of 0.5 and 0.75 gives below.
    for (int reading = 0; reading < 40; ++reading) TestSensor::running->report(0.5 * 9.80665, 0.75 * 9.80665);
    app.playBlocks(2);
    const Sound sound = app.playBlocks(4);
    EXPECT_NEAR(pitch(sound.left), 363.14, 0.01);
    EXPECT_NEAR(peak(sound), 0.0125, 1e-6);

    app.tap("exitButton");
    // No event loop runs here, so objects given to deleteLater go only when their events are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(TestSensor::running);
}

TEST_F(RealSensor, IsNeverQtsDummy) {
    const auto backends = QSensor::sensorsForType(QAccelerometer::sensorType);
    // Any other backend on the machine could deliver real readings, and then the silence expected
    // below would prove nothing.
    if (backends != QList<QByteArray>{"dummy.accelerometer"})
        GTEST_SKIP() << "needs a machine whose only sensor is the dummy";
    EXPECT_FALSE(accelerometer.listen([](platform::Acceleration /*reading*/) {}).active());
    startTilting();
    EXPECT_EQ(peak(app.playBlocks(4)), 0);
}

}  // namespace vorla
