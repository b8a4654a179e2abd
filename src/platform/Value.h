#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Anything the local store can hold: no value, a truth value, a number, a text, an array or a record.
class Value {
public:
    using Array = std::vector<Value>;
    using Record = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(bool truth) : _content(truth) {}
    Value(int number) : _content(static_cast<double>(number)) {}
    Value(double number) : _content(number) {}
    Value(const char* text) : _content(std::string(text)) {}
    Value(std::string_view text) : _content(std::string(text)) {}
    Value(std::string text) : _content(std::move(text)) {}
    Value(Array array) : _content(std::move(array)) {}
    Value(Record record) : _content(std::move(record)) {}

    /// The content if it is a `T` (bool, double, std::string, Array or Record), else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&_content);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(&_content);
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(_content); }

    /// No value, an empty text, 0 or false.
    bool isEmpty() const;

    /// An element of an array or a field of a record; no value where there is none, whatever this holds.
    const Value& element(std::size_t index) const;
    const Value& field(std::string_view name) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Record> _content;
};

}  // namespace platform
