/*
 * Moves one registered member between memory and JSON. Both directions find the member's address
 * with Locate, then two nested switches turn the stored type and container back into a real C++
 * type, and a generic lambda hands the typed member to Write or Read. Nested objects skip the
 * switches and go through their own virtual methods. The casts are right only as long as type and
 * container describe the member that was registered.
 */
#include "framework/save/knSerializableField.h"

#include "framework/core/knLog.h"
#include "framework/save/knJson.h"
#include "framework/save/knSerializable.h"
#include "framework/save/knSerializer.h"

#include <json/value.h>

namespace {

using Type = knSerializableField::Type;
using Container = knSerializableField::Container;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept Sequence = knSerializableField::Kind<T>::CONTAINER == Container::Vector ||
                   knSerializableField::Kind<T>::CONTAINER == Container::List;

// A map becomes an array of objects, which lets int keys stay numbers: {7: true} is written as
// [{"key": 7, "value": true}]. Recursion goes one level deep, because Kind admits no container
// inside a container.
template <class T>
void Write(const T& member, Json::Value& json) {
    if constexpr (Map<T>) {
        knJson::SetEmptyArray(json);
        for (const auto& [key, value] : member) {
            Json::Value& entry = knJson::AddElement(json);
            Write(key, entry["key"]);
            Write(value, entry["value"]);
        }
    } else if constexpr (Sequence<T>) {
        knJson::SetEmptyArray(json);
        // Naming value_type makes the element of a std::vector<bool> a plain bool, even where the
        // library's iterator yields a proxy.
        for (const typename T::value_type& element : member)
            Write(element, knJson::AddElement(json));
    } else {
        knSerializer::BasicTypeSerialize(member, json);
    }
}

// Stricter than BasicTypeUnserialize, which would turn null into zero and overwrite a default. An
// int takes 5, but neither 5.5 nor a number beyond its range.
template <class T>
bool HasKindOf(const Json::Value& json) {
    if constexpr (std::is_same_v<T, bool>)
        return json.isBool();
    else if constexpr (std::is_same_v<T, int>)
        return json.isInt();
    else if constexpr (std::is_floating_point_v<T>)
        return json.isNumeric();
    else
        return json.isString();
}

// Only a single value is checked with HasKindOf. Sequence elements are converted leniently, which
// keeps later ones at their index: [1, "x", 3] read into ints gives 1, 0, 3.
template <class T>
void Read(const Json::Value& json, T& member) {
    if constexpr (Map<T>) {
        member.clear();
        for (int i = 0; i < knJson::ArraySize(json); ++i) {
            // JsonCpp refuses a lookup by name in a number, a string or an array.
            if (!json[i].isObject())
                continue;
            // Of two entries with the same key the later one wins.
            member[knSerializer::BasicTypeUnserialize<typename T::key_type>(json[i]["key"])] =
                knSerializer::BasicTypeUnserialize<typename T::mapped_type>(json[i]["value"]);
        }
    } else if constexpr (Sequence<T>) {
        member.clear();
        for (int i = 0; i < knJson::ArraySize(json); ++i)
            member.push_back(knSerializer::BasicTypeUnserialize<typename T::value_type>(json[i]));
    } else if (HasKindOf<T>(json)) {
        member = knSerializer::BasicTypeUnserialize<T>(json);
    }
}

void ReportUnsupported(Container container) {
    knLog::Error("Unsupported container %d", static_cast<int>(container));
}

template <class T, class Visitor>
void VisitContainerOf(Container container, void* member, Visitor visit) {
    switch (container) {
    case Container::None:
        return visit(*static_cast<T*>(member));
    case Container::Vector:
        return visit(*static_cast<std::vector<T>*>(member));
    case Container::List:
        return visit(*static_cast<std::list<T>*>(member));
    case Container::IntMap:
        return visit(*static_cast<std::map<int, T>*>(member));
    case Container::StringMap:
        return visit(*static_cast<std::map<std::string, T>*>(member));
    }
    // Every enumerator returns above, so only a number outside the enum gets here.
    ReportUnsupported(container);
}

/// Calls `visit` with a member that is no nested object, as the type that it really has.
template <class Visitor>
void VisitPlainMember(const knSerializableField& field, void* member, Visitor visit) {
    switch (field.type) {
    case Type::Bool:
        return VisitContainerOf<bool>(field.container, member, visit);
    case Type::Double:
        return VisitContainerOf<double>(field.container, member, visit);
    case Type::Float:
        return VisitContainerOf<float>(field.container, member, visit);
    case Type::Int:
        return VisitContainerOf<int>(field.container, member, visit);
    case Type::String:
        return VisitContainerOf<std::string>(field.container, member, visit);
    default:
        knLog::Error("Unsupported type %d", static_cast<int>(field.type));
    }
}

// An owner at 4096 with a member at distance 32 gives 4128; an external field starts from 0, so
// its location is the address itself. The result drops const, so Serialize must only read through
// it.
void* Locate(const knSerializableField& field, const void* owner) {
    const std::intptr_t origin = field.external ? 0 : reinterpret_cast<std::intptr_t>(owner);
    return reinterpret_cast<void*>(origin + field.location); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

void knSerializableField::Serialize(const void* owner, Json::Value& object) const {
    void* member = Locate(*this, owner);
    if (type != Type::Serializable)
        VisitPlainMember(*this, member, [&](const auto& value) { Write(value, knJson::AddMember(object, key)); });
    else if (container == Container::None)
        static_cast<const knSerializable*>(member)->Serialize(knJson::AddMember(object, key));
    else
        ReportUnsupported(container);
}

// Registration passes a nested object as knSerializable*, so the cast back from void* reaches the
// same base subobject even in a class with several bases. The nested object is read even when its
// key is absent.
void knSerializableField::Unserialize(void* owner, const Json::Value& object) const {
    void* member = Locate(*this, owner);
    const Json::Value& json = knJson::Member(object, key);
    if (type == Type::Serializable)
        static_cast<knSerializable*>(member)->Unserialize(json);
    else
        VisitPlainMember(*this, member, [&](auto& value) { Read(json, value); });
}
