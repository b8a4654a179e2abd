/*
 * Translates the store between its record form and JSON text. In each direction one function for
 * objects and one for single values call each other, so nested data is followed all the way down.
 * An empty value is written as null and null is read as an empty value, so it survives the round
 * trip.
 */
#include "platform/qt/StoreJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

Value fromJson(const QJsonValue& json);
QJsonValue toJson(const Value& value);

Value::Record recordFromJson(const QJsonObject& object) {
    Value::Record record;
    for (auto field = object.begin(); field != object.end(); ++field) {
        record[field.key().toStdString()] = fromJson(field.value());
    }
    return record;
}

Value fromJson(const QJsonValue& json) {
    if (json.isBool()) return json.toBool();
    // JSON has one kind of number, so a 3 in the file comes back as the double 3.0.
    if (json.isDouble()) return json.toDouble();
    if (json.isString()) return json.toString().toStdString();
    if (json.isObject()) return recordFromJson(json.toObject());
    if (!json.isArray()) return {};
    Value::Array array;
    for (const auto& element : json.toArray()) array.push_back(fromJson(element));
    return array;
}

QJsonObject recordToJson(const Value::Record& record) {
    QJsonObject object;
    for (const auto& [name, value] : record) object.insert(QString::fromStdString(name), toJson(value));
    return object;
}

QJsonValue toJson(const Value& value) {
    if (const auto* truth = value.as<bool>()) return *truth;
    // Infinity and NaN have no JSON form; Qt writes them as null, so they read back as empty
    // values.
    if (const auto* number = value.as<double>()) return *number;
    if (const auto* text = value.as<std::string>()) return QString::fromStdString(*text);
    if (const auto* record = value.as<Value::Record>()) return recordToJson(*record);
    const auto* elements = value.as<Value::Array>();
    if (!elements) return QJsonValue::Null;
    QJsonArray array;
    for (const Value& element : *elements) array.append(toJson(element));
    return array;
}

}  // namespace

std::optional<Value::Record> parseStore(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Damaged text gives a null document, and `[1]` gives an array. Both are refused, which lets
    // the caller tell them from `{}`, a valid store with nothing in it.
    if (!document.isObject()) return std::nullopt;
    return recordFromJson(document.object());
}

QByteArray serialiseStore(const Value::Record& store) {
    return QJsonDocument(recordToJson(store)).toJson(QJsonDocument::Compact);
}

}  // namespace platform
