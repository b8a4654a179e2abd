#pragma once

namespace sonvale {

class Parameter;

class IParameterObserver {
public:
    virtual ~IParameterObserver() = default;

    /// The parameter already holds its new value.
    virtual void onParameterChanged(Parameter& parameter) = 0;
};

}  // namespace sonvale
