#pragma once

#include <span>
#include <string>

namespace bake {

/// The bytes of a mono Ogg Vorbis file. The same samples always give the same bytes.
std::string EncodeVorbis(std::span<const float> samples, int sampleRate);

} // namespace bake
