/*
 * Turns an object into a block, which is its JSON text plus four integrity bytes, and back. Save
 * hands the block to the transport once. Load asks the transport for one copy after another until
 * _Read accepts one or the transport has no more to offer. IsWhole uses the same _Read, so both
 * agree on which blocks are sound.
 */
#include "framework/save/knSave.h"

#include "framework/save/knJson.h"
#include "framework/save/knSaveRWWrapper.h"
#include "framework/save/knSerializable.h"
#include "framework/save/knSerializer.h"

#include <json/value.h>

#include <algorithm>

namespace {

// Part of the save format (docs/formats.md). Byte k of the value takes in every STRIDES[k]-th byte of the text.
constexpr knSave::IntegrityValue SEEDS = {0xA7, 0x1D, 0x62, 0xC9};
constexpr std::array<std::size_t, SEEDS.size()> STRIDES = {1, 3, 7, 13};

} // namespace

bool knSave::Save(knSaveRWWrapper& transport, const knSerializable& object) {
    transport.Init();

    const std::string text = knSerializer::Serialize(object);
    engine::Bytes block(text.begin(), text.end());
    // The value is computed once, before the loop appends its first byte, so it covers the text
    // alone.
    for (const std::uint8_t byte : _ComputeIntegrityValue(block))
        block.push_back(byte);

    if (transport.Save(block))
        return true;
    const std::string failure = transport.GetFailure();
    if (failure.empty())
        knLog::Error("error saving knSaveData");
    else
        knLog::Error("error saving knSaveData: %s", failure.c_str());
    return false;
}

bool knSave::Load(knSaveRWWrapper& transport, knSerializable& object) {
    transport.Init();

    engine::Bytes block;
    while (transport.Load(block)) {
        // A fresh document for each copy, and the object is touched only once a copy has passed.
        Json::Value document;
        if (_Read(block, document)) {
            object.Unserialize(document);
            return true;
        }
        if (!transport.CanTryAgain())
            break;
    }
    return false;
}

bool knSave::IsWhole(std::span<const std::uint8_t> block) {
    Json::Value document;
    return _Read(block, document);
}

// Damage can slip past so short an integrity value, and reading such a text would empty the progress.
bool knSave::_Read(std::span<const std::uint8_t> block, Json::Value& document) {
    std::string text;
    return _CheckIntegrity(block, &text) && knJson::Parse(text, document);
}

// For the two bytes 0x61 0x62, byte 0 takes in both: 0xA7 ^ 0x61 ^ 0x62 = 0xA4. The longer strides
// reach only the first, which gives 0x7C, 0x03 and 0xA8. An empty text gives SEEDS.
knSave::IntegrityValue knSave::_ComputeIntegrityValue(std::span<const std::uint8_t> text) {
    IntegrityValue value = SEEDS;
    for (std::size_t k = 0; k < value.size(); ++k) {
        for (std::size_t i = 0; i < text.size(); i += STRIDES[k])
            value[k] ^= text[i];
    }
    return value;
}

bool knSave::_CheckIntegrity(std::span<const std::uint8_t> block, std::string* text) {
    // Without this check the subtraction below would wrap around for a block under four bytes.
    if (block.size() < SEEDS.size())
        return false;
    const auto body = block.first(block.size() - SEEDS.size());
    if (!std::ranges::equal(_ComputeIntegrityValue(body), block.last(SEEDS.size())))
        return false;
    if (text)
        text->assign(body.begin(), body.end());
    return true;
}
