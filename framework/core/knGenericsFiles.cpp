/*
 * Loads, saves and sets aside data files, translating between the stored bytes and the plain ones
 * according to knFileFormat. Loading reads the whole file and lets DecodeKN work on that private
 * buffer; saving scrambles a copy and writes it. The overloads for text convert to or from bytes
 * and leave the work to the others.
 */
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

bool knGenerics::LoadFile(const std::string& path, engine::Bytes& bytes, knFileFormat format, std::uint64_t limit,
                          engine::files::ReadFailure* failure, std::string* why, engine::files::Links links) {
    std::optional<engine::Bytes> stored = engine::files::read(path, limit, failure, why, links);
    if (!stored)
        return false;
    // Emptiness is tested here because DecodeKN accepts an empty buffer in every format but KNZ.
    if (stored->empty() || !DecodeKN(*stored, format)) {
        if (failure)
            *failure = engine::files::ReadFailure::Damaged;
        return false;
    }
    // The caller's bytes are replaced only now, after every step that can fail.
    bytes = std::move(*stored);
    return true;
}

std::optional<std::string> knGenerics::SetAsideFile(const std::string& path, std::string* why) {
    // Only a taken name leads to the next number; a failed move ends the search at once. With
    // path.unread1 and path.unread2 taken, the file becomes path.unread3.
    for (int number = 1; number <= MAX_SPARE_NAMES; ++number) {
        std::string refuge = knFormat("%s.unread%d", path.c_str(), number);
        switch (engine::files::renameOntoFree(path, refuge, why)) {
        // The copy is out of the way now. Should a power cut give it back its name, it is found and set aside again;
        // a save that follows flushes the folder before it counts as done.
        case engine::files::MoveOntoFree::Moved:
        case engine::files::MoveOntoFree::Unflushed:
            return refuge;
        case engine::files::MoveOntoFree::Taken:
            continue;
        case engine::files::MoveOntoFree::Failed:
            return std::nullopt;
        }
    }
    if (why)
        *why = knFormat("all its %d spare names are taken", MAX_SPARE_NAMES);
    return std::nullopt;
}

bool knGenerics::SaveFile(const std::string& path, std::string_view text, knFileFormat format) {
    return SaveFile(path, engine::Bytes(text.begin(), text.end()), format);
}

bool knGenerics::SaveFile(const std::string& path, const engine::Bytes& bytes, knFileFormat format, std::string* why) {
    // Refused before anything is written, so a file already at the path stays as it was.
    if (format == knFileFormat::KNZ) {
        knLog::Report("", "KNZ Not supported for writing");
        if (why)
            *why = "that format is read only";
        return false;
    }
    // Scrambling works in place, so it gets a copy and the caller's bytes stay plain.
    engine::Bytes stored = bytes;
    if (format != knFileFormat::Plain)
        knScramble(stored);
    return engine::files::write(path, stored, why);
}

bool knGenerics::DecodeKN(engine::Bytes& bytes, knFileFormat format) {
    // Saving makes the very same call, so knScramble has to be its own inverse; otherwise saved
    // files could not be read back.
    if (format != knFileFormat::Plain)
        knScramble(bytes);
    if (format != knFileFormat::KNZ)
        return true;

    // The compressed data lies beneath the scrambling, which is why it is inflated second. On
    // failure the buffer is left unscrambled but still compressed, so the caller must discard it.
    std::optional<engine::Bytes> inflated = engine::inflate(bytes);
    if (!inflated || inflated->empty())
        return false;
    bytes = std::move(*inflated);
    return true;
}
