/*
 * Carries a type name, a record of parameters and two flags from a sender to its listeners. Copies
 * of an event share one parameter record, so a change made through one copy shows in the others.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace vorla {

/// The app's own event. It reaches only those who listen on its sender, whatever its flags say.
class CustomEvent {
public:
    static constexpr std::string_view QUIT = "quit";
    static constexpr std::string_view READY = "ready";
    static constexpr std::string_view COOKIES_RESOLVED = "cookiesResolved";
    static constexpr std::string_view COLOUR_CHANGED = "colourChanged";
    static constexpr std::string_view CHANGE_KEY = "changeKey";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view TIME_UPDATE = "timeUpdate";

    explicit CustomEvent(std::string_view type, platform::Value::Record params = {}, bool bubbles = false,
                         bool cancelable = false)
        : _type(type),
          _params(std::make_shared<platform::Value::Record>(std::move(params))),
          _bubbles(bubbles),
          _cancelable(cancelable) {}

    const std::string& type() const { return _type; }
    // Gives write access even through a const event, so a handler can change what later readers of
    // the same event see.
    platform::Value::Record& params() const { return *_params; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    /// Shares the very same `params`.
    CustomEvent clone() const { return *this; }

    std::string toString() const;

private:
    std::string _type;
    // The constructor makes a record even when no parameters are given, so `params` and `toString`
    // dereference it without a check.
    std::shared_ptr<platform::Value::Record> _params;
    bool _bubbles, _cancelable;
};

}  // namespace vorla
