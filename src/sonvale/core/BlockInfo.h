#pragma once

#include <string>

#include "platform/Decimal.h"

namespace sonvale {

/// The block being rendered: its frames and the bars from `barFrom` up to, but not including, `barTo`.
class BlockInfo final {
public:
    int numSignals() const { return _numSignals; }
    double barFrom() const { return _barFrom; }
    double barTo() const { return _barTo; }

    std::string toString() const {
        return "[BlockInfo numSignals: " + std::to_string(_numSignals) +
               ", barFrom: " + platform::fixedDecimal(_barFrom, 3) + ", barTo: " + platform::fixedDecimal(_barTo, 3) +
               "]";
    }

private:
    friend class Engine;

    void reset(int numSignals, double from, double to) {
        _numSignals = numSignals;
        _barFrom = from;
        _barTo = to;
    }

    int _numSignals = 0;
    double _barFrom = 0, _barTo = 0;
};

}  // namespace sonvale
