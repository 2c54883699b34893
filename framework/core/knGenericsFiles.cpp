#include "engine/system/Inflate.h"
#include "framework/core/knGenerics.h"
#include "framework/save/knScramble.h"

bool knGenerics::LoadFile(const std::string& path, std::string& text, knFileFormat format) {
    engine::Bytes bytes;
    if (!LoadFile(path, bytes, format))
        return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool knGenerics::LoadFile(const std::string& path, engine::Bytes& bytes, knFileFormat format) {
    std::optional<engine::Bytes> stored = engine::files::read(path);
    if (!stored || stored->empty() || !DecodeKN(*stored, format))
        return false;
    bytes = std::move(*stored);
    return true;
}

bool knGenerics::SaveFile(const std::string& path, std::string_view text, knFileFormat format) {
    return SaveFile(path, engine::Bytes(text.begin(), text.end()), format);
}

bool knGenerics::SaveFile(const std::string& path, const engine::Bytes& bytes, knFileFormat format) {
    if (format == knFileFormat::KNZ) {
        knLog::Report("", "KNZ Not supported for writing");
        return false;
    }
    engine::Bytes stored = bytes;
    if (format != knFileFormat::Plain)
        knScramble(stored);
    return engine::files::write(path, stored);
}

bool knGenerics::DecodeKN(engine::Bytes& bytes, knFileFormat format) {
    if (format != knFileFormat::Plain)
        knScramble(bytes);
    if (format != knFileFormat::KNZ)
        return true;

    std::optional<engine::Bytes> inflated = engine::inflate(bytes);
    if (!inflated || inflated->empty())
        return false;
    bytes = std::move(*inflated);
    return true;
}
