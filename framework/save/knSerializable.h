#pragma once

#include "framework/save/knSerializableField.h"

#include <type_traits>

/// Base of every saved structure. A constructor registers the members under JSON keys, and the object can then be
/// written and read without further code. Saves evolve by key: a single value that a document lacks or mistypes keeps
/// its value, a container is always emptied first, and an unknown key is ignored.
class knSerializable {
public:
    virtual ~knSerializable() = default;

    virtual void Serialize(Json::Value& object) const;
    virtual void Unserialize(const Json::Value& object);

protected:
    knSerializable() = default;

    // Moving copies too, so that an object that was moved from can still be filled and saved.
    knSerializable(const knSerializable&) = default;
    knSerializable& operator=(const knSerializable&) = default;

    /// `member` lies inside this object. It is a bool, double, float, int or std::string; a vector or list of one of
    /// these; a map from int or std::string to one of these; or another knSerializable.
    template <class Member>
    void _AddField(std::string key, Member& member) {
        using Field = knSerializableField;
        if constexpr (std::is_base_of_v<knSerializable, Member>)
            _Register(std::move(key), static_cast<knSerializable*>(&member), Field::Type::Serializable,
                      Field::Container::None);
        else
            _Register(std::move(key), &member, Field::Kind<Member>::TYPE, Field::Kind<Member>::CONTAINER);
    }

    /// Registers an object that lives elsewhere. It must outlive this one and all its copies.
    void _AddExternalField(std::string key, knSerializable* object);

private:
    void _Register(std::string key, const void* member, knSerializableField::Type type,
                   knSerializableField::Container container);

    std::vector<knSerializableField> _fields;
};
