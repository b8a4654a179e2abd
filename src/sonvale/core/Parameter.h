#pragma once

#include <string>
#include <vector>

#include "sonvale/core/IParameterObserver.h"

namespace sonvale {

/// A named number that tells its observers, the last registered first, when it changes. It clamps nothing.
class Parameter final {
public:
    explicit Parameter(std::string name, double value = 0) : _name(std::move(name)), _value(value) {}
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;

    const std::string& name() const { return _name; }

    double value() const { return _value; }
    /// Setting the value that it already has tells nobody.
    void setValue(double value);

    /// Observers are not owned; each is registered at most once.
    void addObserver(IParameterObserver& observer);
    void removeObserver(IParameterObserver& observer);

private:
    std::string _name;
    double _value;
    std::vector<IParameterObserver*> _observers;
};

}  // namespace sonvale
