#include "sonvale/core/Parameter.h"

#include <algorithm>

namespace sonvale {

void Parameter::setValue(double value) {
    if (value == _value) return;
    _value = value;
    // By position, since an observer may leave the list while it is being told.
    for (std::size_t i = _observers.size(); i-- > 0;) {
        if (i < _observers.size()) _observers[i]->onParameterChanged(*this);
    }
}

void Parameter::addObserver(IParameterObserver& observer) {
    if (std::ranges::find(_observers, &observer) == _observers.end()) _observers.push_back(&observer);
}

void Parameter::removeObserver(IParameterObserver& observer) { std::erase(_observers, &observer); }

}  // namespace sonvale
