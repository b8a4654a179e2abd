#pragma once

#include <QByteArray>
#include <optional>

#include "platform/Value.h"

namespace platform {

/// Nothing unless `json` is a JSON object.
std::optional<Value::Record> parseStore(const QByteArray& json);

/// Reals are written with as many digits as it takes to read them back exactly.
QByteArray serialiseStore(const Value::Record& store);

}  // namespace platform
