#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

/// One registered member of a knSerializable: its JSON key, where it lives and what it is.
struct knSerializableField {
    enum class Type { Bool = 0, Double = 1, Float = 2, Int = 3, String = 4, Serializable = 5 };
    enum class Container { None = 0, Vector = 1, List = 2, IntMap = 3, StringMap = 4 };

    /// Tells the `TYPE` and `CONTAINER` of a member type; undefined for one that can't be saved.
    template <class Member>
    struct Kind;

    std::string key;
    /// The member's distance in bytes from its owner, which is why a copy of the owner reaches its own members.
    /// For an external field, its address.
    std::intptr_t location = 0;
    Type type = Type::Bool;
    Container container = Container::None;
    bool external = false;

    void Serialize(const void* owner, Json::Value& object) const;
    void Unserialize(void* owner, const Json::Value& object) const;

private:
    template <Type T, Container C = Container::None>
    struct Is {
        static constexpr Type TYPE = T;
        static constexpr Container CONTAINER = C;
    };

    template <class Element, Container C>
    requires(Kind<Element>::CONTAINER == Container::None) using Of = Is<Kind<Element>::TYPE, C>;
};

// clang-format off
template <> struct knSerializableField::Kind<bool> : Is<Type::Bool> {};
template <> struct knSerializableField::Kind<double> : Is<Type::Double> {};
template <> struct knSerializableField::Kind<float> : Is<Type::Float> {};
template <> struct knSerializableField::Kind<int> : Is<Type::Int> {};
template <> struct knSerializableField::Kind<std::string> : Is<Type::String> {};
template <class T> struct knSerializableField::Kind<std::vector<T>> : Of<T, Container::Vector> {};
template <class T> struct knSerializableField::Kind<std::list<T>> : Of<T, Container::List> {};
template <class T> struct knSerializableField::Kind<std::map<int, T>> : Of<T, Container::IntMap> {};
template <class T> struct knSerializableField::Kind<std::map<std::string, T>> : Of<T, Container::StringMap> {};
// clang-format on
