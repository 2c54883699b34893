#pragma once

#include "engine/system/Files.h"
#include "engine/system/Geometry.h"

#include <optional>

/// The size that a JPEG's frame declares, for a file that is a whole JPEG as far as its header can tell: it begins with
/// the start of the image, its segments follow one another up to the frame, and it ends with the end of the image.
/// Nothing for any other file. The game reads no JPEG, so this is how a test sees the one that it writes.
std::optional<engine::Size> JpegFrameSize(const engine::Bytes& jpeg);
