#pragma once

#include "engine/system/Files.h"

namespace engine {

/// The most that is accepted from a compressed stream or an HTTP answer.
inline constexpr std::size_t MAX_PAYLOAD_SIZE = std::size_t{64} << 20;

/// Unpacks a zlib or gzip stream. Nothing when it is damaged, cut short or larger than MAX_PAYLOAD_SIZE.
std::optional<Bytes> inflate(std::span<const std::uint8_t> packed);

} // namespace engine
