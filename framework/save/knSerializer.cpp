/*
 * Converts between JSON text, a document and single C++ values. Whole objects go through their own
 * virtual Serialize and Unserialize, while the _Write and _Read overloads, picked by the value's
 * type, handle the leaves. Convertibility is checked before a value is taken, because JsonCpp's
 * conversions fail on a value of the wrong kind.
 */
#include "framework/save/knSerializer.h"

#include "framework/save/knJson.h"
#include "framework/save/knSerializable.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <limits>

std::string knSerializer::Serialize(const knSerializable& object) {
    Json::Value document;
    object.Serialize(document);
    return knJson::WriteCompact(document);
}

void knSerializer::Unserialize(std::string_view text, knSerializable& object) {
    Json::Value document;
    knJson::Parse(text, document);
    object.Unserialize(document);
}

void knSerializer::_Write(bool value, Json::Value& json) {
    json = value;
}

// A float arrives here too, by promotion. NaN is also stored as null, which on reading leaves a
// single value unchanged but gives 0 inside a container.
void knSerializer::_Write(double value, Json::Value& json) {
    // The writer spells infinity in a way that the reader refuses, and one such number would spoil the whole save.
    json = std::isfinite(value) ? Json::Value(value) : Json::Value();
}

void knSerializer::_Write(int value, Json::Value& json) {
    json = value;
}

void knSerializer::_Write(const std::string& value, Json::Value& json) {
    json = value;
}

void knSerializer::_Read(const Json::Value& json, bool& value) {
    value = json.isConvertibleTo(Json::booleanValue) && json.asBool();
}

void knSerializer::_Read(const Json::Value& json, double& value) {
    value = json.isConvertibleTo(Json::realValue) ? json.asDouble() : 0.0;
}

void knSerializer::_Read(const Json::Value& json, float& value) {
    // A larger number would become infinity, which cannot be written back.
    constexpr double LARGEST = std::numeric_limits<float>::max();
    value = static_cast<float>(std::clamp(BasicTypeUnserialize<double>(json), -LARGEST, LARGEST));
}

// A fraction is cut, so 3.9 gives 3. The number 3000000000 does not fit and gives 0, as does the
// text "7".
void knSerializer::_Read(const Json::Value& json, int& value) {
    value = json.isConvertibleTo(Json::intValue) ? json.asInt() : 0;
}

void knSerializer::_Read(const Json::Value& json, std::string& value) {
    value = json.isConvertibleTo(Json::stringValue) ? json.asString() : std::string();
}
