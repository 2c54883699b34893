#pragma once

#include "engine/system/Files.h"

#include <string_view>

/// Bytes as text, in the standard alphabet of RFC 4648 and with padding.
namespace knBase64 {

std::string Encode(std::span<const std::uint8_t> bytes);

/// Nothing when the text is not Base64. Line breaks, which some encoders add, are skipped.
std::optional<engine::Bytes> Decode(std::string_view text);

} // namespace knBase64
