/*
 * Holds an integer as the decimal text of its value XORed with a mask, and saves that same text.
 */
#include "framework/save/knEncryptedInt.h"

#include "framework/save/knSerializer.h"

#include <cstdlib>

namespace {

/// Part of the save format (docs/formats.md).
constexpr int INTEGER_MASK = 0x3C96A571;

constexpr int DECIMAL = 10;

} // namespace

void knEncryptedInt::Set(int value) {
    _text = std::make_shared<const std::string>(std::to_string(value ^ INTEGER_MASK));
}

int knEncryptedInt::Get() const {
    // A second XOR with the same mask brings the value back.
    return _text ? static_cast<int>(std::strtoll(_text->c_str(), nullptr, DECIMAL)) ^ INTEGER_MASK : 0;
}

void knEncryptedInt::Serialize(Json::Value& json) const {
    knSerializer::BasicTypeSerialize(_text ? *_text : std::string(), json);
}

void knEncryptedInt::Unserialize(const Json::Value& json) {
    // A cleared value is saved as an empty text, which comes back here as a stored 0.
    std::string text = knSerializer::BasicTypeUnserialize<std::string>(json);
    if (text.empty())
        Set(0);
    else
        _text = std::make_shared<const std::string>(std::move(text));
}
