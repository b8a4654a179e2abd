/*
 * Shares the helpers that tests use to state and report expectations: printing of values, capture
 * of exceptions and of stderr, tolerant comparison, and settings arrays with a few changes. The
 * comparison and the printing both work down through nested lists.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Decimal.h"
#include "platform/Value.h"

namespace platform {

// Has to stay in the namespace of Value, where GoogleTest finds it by argument-dependent lookup.
// Lists and records go through PrintToString, which comes back here for the values inside them.
inline void PrintTo(const Value& value, std::ostream* out) {
    if (const auto* truth = value.as<bool>()) *out << std::boolalpha << *truth;
    if (const auto* number = value.as<double>()) *out << shortestDecimal(*number);
    if (const auto* text = value.as<std::string>()) *out << '"' << *text << '"';
    if (const auto* array = value.as<Value::Array>()) *out << testing::PrintToString(*array);
    if (const auto* record = value.as<Value::Record>()) *out << testing::PrintToString(*record);
    if (value.isNull()) *out << "null";
}

}  // namespace platform

namespace support {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The message of what `action` throws.
inline std::string errorOf(const std::function<void()>& action) {
    // Only exceptions derived from std::exception become text; others pass through to the caller.
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

/// The lines that `action` writes to stderr.
inline std::vector<std::string> reportsOf(const std::function<void()>& action) {
    // The action must not throw, since the capture would then stay open, and GoogleTest allows one
    // stderr capture at a time.
    testing::internal::CaptureStderr();
    action();
    std::istringstream text(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

/// Equal, but for the last digits of reals.
inline bool nearlyEqual(const platform::Value& first, const platform::Value& second) {
    using Array = platform::Value::Array;
    // The tolerance is absolute and reaches into nested arrays. Arrays of different lengths
    // differ, and everything else, records included, must match exactly.
    if (first.as<double>() && second.as<double>()) return std::abs(*first.as<double>() - *second.as<double>()) < 1e-9;
    if (first.as<Array>() && second.as<Array>())
        return std::ranges::equal(*first.as<Array>(), *second.as<Array>(), nearlyEqual);
    return first == second;
}

MATCHER_P(NearlyEquals, expected, "") { return nearlyEqual(arg, expected); }

/// `settings` with some elements replaced.
inline platform::Value::Array with(platform::Value::Array settings, const std::map<int, platform::Value>& changes) {
    // An index outside the array throws. The array was taken by value, so the caller's own stays
    // as it was.
    for (const auto& [element, value] : changes) settings.at(element) = value;
    return settings;
}

}  // namespace support
