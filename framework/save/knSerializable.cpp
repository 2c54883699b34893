/*
 * Saves and loads an object through one list of fields, in the order in which they were
 * registered.
 */
#include "framework/save/knSerializable.h"

#include "framework/core/knLog.h"

void knSerializable::Serialize(Json::Value& object) const {
    for (const knSerializableField& field : _fields)
        field.Serialize(this, object);
}

void knSerializable::Unserialize(const Json::Value& object) {
    for (const knSerializableField& field : _fields)
        field.Unserialize(this, object);
}

void knSerializable::_AddExternalField(std::string key, knSerializable* object) {
    if (!object) {
        knLog::Error("invalid external field");
        return;
    }
    // Only the address is kept, so the object must outlive its use here; external marks location
    // as an address rather than a distance.
    _fields.push_back({.key = std::move(key),
                       .location = reinterpret_cast<std::intptr_t>(object),
                       .type = knSerializableField::Type::Serializable,
                       .external = true});
}

void knSerializable::_Register(std::string key, const void* member, knSerializableField::Type type,
                               knSerializableField::Container container) {
    // An object at 1000 with a member at 1024 gives 24, which is why Serialize and Unserialize
    // pass this to each field.
    const std::intptr_t distance = reinterpret_cast<std::intptr_t>(member) - reinterpret_cast<std::intptr_t>(this);
    _fields.push_back({.key = std::move(key), .location = distance, .type = type, .container = container});
}
