#pragma once

#include <stdexcept>

#include "platform/Run.h"

namespace sonvale {

/// Base of a `T` of which there is only one at a time, however the first was made.
template <class T>
class Singleton {
public:
    /// Where there is none yet, the run makes one and owns it.
    static T& getInstance() { return _instance ? static_cast<T&>(*_instance) : platform::Run::current().single<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    /// Throws `refusal` while another exists.
    explicit Singleton(const char* refusal) {
        if (_instance) throw std::logic_error(refusal);
        _instance = this;
    }
    ~Singleton() { _instance = nullptr; }

private:
    static inline Singleton* _instance = nullptr;
};

}  // namespace sonvale
