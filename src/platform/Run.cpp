/*
 * Keeps a run's single objects in order of creation and finds them by exact type, while one static
 * pointer marks the run under way.
 */
#include "platform/Run.h"

#include <stdexcept>

namespace platform {

Run::Run(const Devices& devices) : _devices(devices) {
    if (_current) throw std::logic_error("Another run is under way.");
    _current = this;
}

Run::~Run() {
    while (!_singles.empty()) _singles.pop_back();
    // Cleared last, since a single object's destructor may still ask for the current run.
    _current = nullptr;
}

void* Run::find(std::type_index type) const {
    for (const auto& [singleType, single] : _singles) {
        if (singleType == type) return single.get();
    }
    return nullptr;
}

}  // namespace platform
