#pragma once

#include "engine/system/Files.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <array>

namespace Json {
class Value;
}
class knSaveRWWrapper;
class knSerializable;

/// Writes a serializable object as its JSON text followed by an integrity value, and reads it back from the first of
/// a transport's copies that is sound. It has no state, so its operations also work without an instance.
class knSave : public knManager, public knSingleton<knSave> {
public:
    using IntegrityValue = std::array<std::uint8_t, 4>;

    knSave() : knSingleton(this) {}

    static bool Save(knSaveRWWrapper& transport, const knSerializable& object);

    /// On false the object is untouched.
    static bool Load(knSaveRWWrapper& transport, knSerializable& object);

    /// Whether the block would load: its integrity value matches and its text is JSON.
    static bool IsWhole(std::span<const std::uint8_t> block);

    static IntegrityValue _ComputeIntegrityValue(std::span<const std::uint8_t> text);

    /// Whether the block ends with the integrity value of the bytes before it. If so, `text` receives those.
    static bool _CheckIntegrity(std::span<const std::uint8_t> block, std::string* text = nullptr);

private:
    static bool _Read(std::span<const std::uint8_t> block, Json::Value& document);
};
