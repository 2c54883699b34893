#pragma once

#include <json/forwards.h>

#include <string>
#include <string_view>

/// The JSON library behind functions that never throw, whatever a document holds. They need only its forward
/// declarations, so templates can use them without weighing on everyone who includes those.
namespace knJson {

/// Reads a text, comments allowed. On false `document` holds what could be read before the error.
bool Parse(std::string_view text, Json::Value& document);

/// One line with sorted keys, so that equal documents give equal bytes.
std::string WriteCompact(const Json::Value& document);
std::string WriteIndented(const Json::Value& document);

/// A null value when `object` is no object or lacks the key.
const Json::Value& Member(const Json::Value& object, std::string_view key);

/// 0 for anything but an array.
int ArraySize(const Json::Value& array);

/// A null value when `array` is no array or is too short.
const Json::Value& Element(const Json::Value& array, int index);

/// Sets a member to null and returns it to be filled.
Json::Value& AddMember(Json::Value& object, const std::string& key);

/// Appends a null element and returns it to be filled.
Json::Value& AddElement(Json::Value& array);

void SetEmptyArray(Json::Value& value);

} // namespace knJson
