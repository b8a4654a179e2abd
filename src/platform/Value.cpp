/*
 * Lookups that cannot fail: the wrong kind of content, an index past the end or an unknown name
 * all yield one shared null value, so calls can be chained.
 */
#include "platform/Value.h"

namespace platform {
namespace {

const Value NO_VALUE;

}  // namespace

// Values of different kinds are never equal, so the text "0" and an empty array are not empty.
bool Value::isEmpty() const { return isNull() || *this == false || *this == 0 || *this == ""; }

const Value& Value::element(std::size_t index) const {
    const auto* array = as<Array>();
    return array && index < array->size() ? (*array)[index] : NO_VALUE;
}

const Value& Value::field(std::string_view name) const {
    const auto* record = as<Record>();
    if (!record) return NO_VALUE;
    const auto found = record->find(name);
    return found == record->end() ? NO_VALUE : found->second;
}

bool Value::operator==(const Value& other) const { return _content == other._content; }

}  // namespace platform
