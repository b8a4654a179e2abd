#pragma once

#include <string>

#include "platform/Interface.h"
#include "platform/Notice.h"
#include "platform/Value.h"

namespace platform {

/// Named values that outlast the run.
class LocalStore : public Interface {
public:
    enum class Outcome { Written, Pending, Failed };

    /// Reads the store and writes it back unchanged, to learn whether writing works.
    /// After `Pending`, `opened` follows with the outcome.
    virtual Outcome open(const std::string& name) = 0;
    Notice<bool> opened;

    /// The keys of a store that opened successfully.
    virtual Value::Record& data() = 0;

    /// Stores `data()` as it is now, whole or not at all, without making the caller wait for the disk.
    /// Writes land in order, and before the process ends.
    virtual void write() = 0;
    /// Follows each write, with whether it succeeded.
    Notice<bool> written;

    /// Leaves the store to other running copies. Nothing is written afterwards.
    virtual void close() = 0;
};

}  // namespace platform
