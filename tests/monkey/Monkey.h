#pragma once

#include <set>

#include "support/TestApp.h"

namespace support {

/// A seeded random user of the whole app. It throws as soon as a sample is not finite, the sound stops, a take
/// goes missing, or a named slot is gone that it did not delete.
class Monkey {
public:
    Monkey(vorla::DeviceType device, std::uint64_t seed);

    void act();
    std::string summary() const;

private:
    int below(std::size_t count) { return static_cast<int>(_random.next() * static_cast<double>(count)); }
    Point anywhere();
    Point onAControl();

    void tapAControl();
    void drag();
    void typeSomething();
    void answerDialog();
    void listen();
    void restart();
    void paint();

    void watchDeletions();
    std::vector<Value> namedSlots(const Value::Record& store) const;
    void checkSlots(const Value::Record& store);

    platform::SeededRandom _random;
    TestApp _app;
    std::vector<Value> _kept;
    platform::Subscription _clicks;
    int _deleting = 0;
    int _blocks = 0, _restarts = 0, _saves = 0, _deletions = 0, _takes = 0;
    std::set<std::string> _tapped;
};

}  // namespace support
