#pragma once

#include <json/forwards.h>

#include <string>
#include <string_view>
#include <type_traits>

class knSerializable;

/// Turns a knSerializable into compact JSON text and back, and converts single values.
class knSerializer {
public:
    static std::string Serialize(const knSerializable& object);

    /// A text that does not parse is read as far as it goes.
    static void Unserialize(std::string_view text, knSerializable& object);

    /// For bool, double, float, int, std::string, and any enum as its number.
    template <class T>
    static void BasicTypeSerialize(const T& value, Json::Value& json) {
        if constexpr (std::is_enum_v<T>)
            _Write(static_cast<int>(value), json);
        else
            _Write(value, json);
    }

    /// Lenient: numbers, booleans and null convert to each other and to text; anything else gives T's zero.
    template <class T>
    static T BasicTypeUnserialize(const Json::Value& json) {
        std::conditional_t<std::is_enum_v<T>, int, T> value{};
        _Read(json, value);
        return static_cast<T>(value);
    }

private:
    static void _Write(bool value, Json::Value& json);
    static void _Write(double value, Json::Value& json);
    static void _Write(int value, Json::Value& json);
    static void _Write(const std::string& value, Json::Value& json);

    static void _Read(const Json::Value& json, bool& value);
    static void _Read(const Json::Value& json, double& value);
    static void _Read(const Json::Value& json, float& value);
    static void _Read(const Json::Value& json, int& value);
    static void _Read(const Json::Value& json, std::string& value);
};
