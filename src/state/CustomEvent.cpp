/*
 * Renders an event as one line of text, passing each parameter and flag through the same value
 * formatter.
 */
#include "state/CustomEvent.h"

#include "platform/Decimal.h"

namespace vorla {
namespace {

// Text is quoted but not escaped. A value that is neither null, a flag, a number nor text comes
// out as "...", so nested records are not walked.
std::string describe(const platform::Value& value) {
    if (const auto* truth = value.as<bool>()) return *truth ? "true" : "false";
    if (const auto* number = value.as<double>()) return platform::shortestDecimal(*number);
    if (const auto* text = value.as<std::string>()) return '"' + *text + '"';
    return value.isNull() ? "null" : "...";
}

}  // namespace

std::string CustomEvent::toString() const {
    std::string fields;
    for (const auto& [name, value] : *_params) fields += (fields.empty() ? "" : ", ") + name + ": " + describe(value);
    return "[CustomEvent params={" + fields + "} type=" + describe(_type) + " bubbles=" + describe(_bubbles) +
           " cancelable=" + describe(_cancelable) + "]";
}

}  // namespace vorla
