#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/Accelerometer.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/LifeCycle.h"
#include "platform/LocalStore.h"
#include "platform/RandomSource.h"
#include "platform/SaveDialog.h"
#include "platform/SoundOutput.h"
#include "platform/Timers.h"

namespace platform {

/// Time, chance and hardware, as handed to a run.
struct Devices {
    Accelerometer& accelerometer;
    Clock& clock;
    Files& files;
    Host& host;
    LifeCycle& lifeCycle;
    LocalStore& store;
    RandomSource& random;
    SaveDialog& saveDialog;
    SoundOutput& soundOutput;
    Timers& timers;
};

/// One life of the app, from launch to quit; there is one at a time. It owns the app's single objects,
/// so nothing of one run is left in the next.
class Run {
public:
    /// The devices must outlive the run.
    explicit Run(const Devices& devices);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    static Run& current() { return *_current; }

    const Devices& devices() const { return _devices; }

    /// The run's one `T`, made from `args` on first use. Single objects end in reverse order of creation.
    template <class T, class... Args>
    T& single(Args&&... args) {
        if (void* existing = find(typeid(T))) return *static_cast<T*>(existing);
        const auto made = std::make_shared<T>(std::forward<Args>(args)...);
        _singles.emplace_back(typeid(T), made);
        return *made;
    }

private:
    void* find(std::type_index type) const;

    static inline Run* _current = nullptr;
    Devices _devices;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _singles;
};

/// The devices of the current run.
inline const Devices& devices() { return Run::current().devices(); }

}  // namespace platform
