#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/display/Node.h"

namespace vorla {

/// One click handler for all the buttons within a node, which it tells apart by their instance names.
class ButtonActions {
public:
    using Action = std::function<void()>;

    explicit ButtonActions(platform::Node& owner)
        : _clicks(owner.clicked.listen([this](const auto& click) { buttonInt(click); })) {}
    ButtonActions(const ButtonActions&) = delete;
    ButtonActions& operator=(const ButtonActions&) = delete;

    void set(const std::string& name, Action action) { _actions[name] = std::move(action); }
    void clear() { _actions.clear(); }

private:
    void buttonInt(const platform::PointerEvent& click) const {
        const auto found = _actions.find(click.target.name());
        if (found == _actions.end()) return;
        const Action action = found->second;  // a copy, since it may clear the table
        action();
    }

    std::map<std::string, Action> _actions;
    platform::Subscription _clicks;
};

}  // namespace vorla
