#pragma once

/// How a file's bytes are stored (docs/formats.md).
enum class knFileFormat {
    Plain = 0,
    Scrambled = 1,
    /// Compressed, then scrambled. The game only reads it.
    KNZ = 2,
};
