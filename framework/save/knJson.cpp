/*
 * Wraps JsonCpp so that a value of the wrong kind does no harm: reads answer it with null or 0,
 * and the functions that add to it first turn it into an object or array. Parse turns the reader's
 * exceptions into false.
 */
#include "framework/save/knJson.h"

#include <json/json.h>

#include <memory>

bool knJson::Parse(std::string_view text, Json::Value& document) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Makes the parse fail when anything but white space follows the document.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    // Drops what the caller's value held, so that a failed parse can't leave old content behind.
    document = Json::Value();
    try {
        return reader->parse(text.data(), text.data() + text.size(), &document, nullptr);
    } catch (const Json::Exception&) {
        // The reader throws when the nesting is too deep.
        return false;
    }
}

std::string knJson::WriteCompact(const Json::Value& document) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, document) + '\n';
}

std::string knJson::WriteIndented(const Json::Value& document) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, document) + '\n';
}

const Json::Value& knJson::Member(const Json::Value& object, std::string_view key) {
    // JsonCpp's find accepts only an object or null, so the kind is checked first. Unlike
    // operator[] on a mutable value, it adds no missing key.
    const Json::Value* member = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

int knJson::ArraySize(const Json::Value& array) {
    return array.isArray() ? static_cast<int>(array.size()) : 0;
}

const Json::Value& knJson::Element(const Json::Value& array, int index) {
    return index >= 0 && index < ArraySize(array) ? array[index] : Json::Value::nullSingleton();
}

Json::Value& knJson::AddMember(Json::Value& object, const std::string& key) {
    if (!object.isObject())
        object = Json::Value(Json::objectValue);
    // A member that already has this key loses its content.
    return object[key] = Json::Value();
}

Json::Value& knJson::AddElement(Json::Value& array) {
    // An array keeps its elements, while a value of another kind is replaced.
    if (!array.isArray())
        SetEmptyArray(array);
    return array.append(Json::Value());
}

void knJson::SetEmptyArray(Json::Value& value) {
    value = Json::Value(Json::arrayValue);
}
