#pragma once

#include <span>

#include "instrument/sound/Range.h"
#include "platform/Value.h"

namespace vorla {

/// Checked reading of a stored settings array. A value of the wrong type or out of range gives a harmless stand-in
/// and spoils the reader for good, so a parser reads everything and asks `ok` once.
class SettingsReader {
public:
    bool ok() const { return _ok; }
    void require(bool condition) { _ok = _ok && condition; }

    bool flag(const platform::Value& value);
    std::string text(const platform::Value& value);

    /// A value that a mapping left a last digit beyond its range is taken as the range's end.
    double real(const platform::Value& value, Range range);
    int whole(const platform::Value& value, Range range);

    /// `value`, once it is known to be an array of exactly `length` entries.
    const platform::Value& array(const platform::Value& value, std::size_t length);

    /// An enumerator stored as its number, from 0 to `last`.
    template <class Enum>
    Enum numbered(const platform::Value& value, Enum last) {
        return static_cast<Enum>(whole(value, {0, static_cast<double>(last)}));
    }

    /// An enumerator stored as its entry of `texts`.
    template <class Enum>
    Enum named(const platform::Value& value, std::span<const std::string_view> texts) {
        return static_cast<Enum>(indexOf(text(value), texts));
    }

private:
    template <class T>
    T typed(const platform::Value& value);
    std::size_t indexOf(const std::string& text, std::span<const std::string_view> texts);

    bool _ok = true;
};

/// The other way round from `SettingsReader::named`.
template <class Enum>
platform::Value textOf(Enum value, std::span<const std::string_view> texts) {
    return texts[static_cast<std::size_t>(value)];
}

}  // namespace vorla
