/*
 * Checks stored values one at a time, with every failure going through `require` into the shared
 * `_ok`.
 */
#include "instrument/slots/SettingsReader.h"

#include <algorithm>

#include "platform/Int32.h"

namespace vorla {

using platform::Value;

template <class T>
T SettingsReader::typed(const Value& value) {
    const T* content = value.as<T>();
    require(content != nullptr);
    return content ? *content : T();
}

bool SettingsReader::flag(const Value& value) { return typed<bool>(value); }

std::string SettingsReader::text(const Value& value) { return typed<std::string>(value); }

double SettingsReader::real(const Value& value, Range range) {
    // Scales with the range: from 0 to 10 it is 1e-11.
    const double slack = (range.max - range.min) * 1e-12;
    const auto number = typed<double>(value);
    // NaN fails both comparisons and is refused too.
    require(number >= range.min - slack && number <= range.max + slack);
    // After an earlier failure even a good number gives `range.min`.
    return _ok ? std::clamp(number, range.min, range.max) : range.min;
}

int SettingsReader::whole(const Value& value, Range range) {
    const int number = platform::toInt32(real(value, range));
    // Refuses fractions: 2.5 becomes 2, which differs from the stored value.
    require(value == number);
    return number;
}

const Value& SettingsReader::array(const Value& value, std::size_t length) {
    const auto* entries = value.as<Value::Array>();
    require(entries && entries->size() == length);
    return value;
}

std::size_t SettingsReader::indexOf(const std::string& text, std::span<const std::string_view> texts) {
    const auto found = std::find(texts.begin(), texts.end(), text);
    require(found != texts.end());
    // Zero keeps the cast in `named` on the first enumerator when the text is unknown.
    return _ok ? found - texts.begin() : 0;
}

}  // namespace vorla
