#pragma once

#include <chrono>

#include "platform/Interface.h"

namespace platform {

/// Local time; months and days count from 1.
struct DateTime {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock : public Interface {
public:
    virtual DateTime now() const = 0;

    /// Time since some fixed moment. It never steps back.
    virtual std::chrono::milliseconds uptime() const = 0;
};

}  // namespace platform
