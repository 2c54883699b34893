/*
 * Tries the three names in load order and sorts what each holds into a Copy, on which loads, saves
 * and set-asides act. Load and _Look both read through _Read, which notes the path and reason of a
 * file that the system could not read, while _ReadCopy leaves no such note. An empty optional
 * means unreadable, which is kept apart from damage: it ends the load or fails the save before the
 * copy is judged.
 */
#include "framework/core/knGenerics.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperFilename.h"

#include <optional>

// Reading the copies, and judging what each holds.
namespace {

using Copy = knSaveRWWrapperFilename::Copy;
using EFileName = knSaveRWWrapperFilename::EFileName;

// Integrity comes first, so NotJson means that the integrity value matched and the text still did
// not parse.
Copy Judge(const engine::Bytes& block) {
    if (!knSave::_CheckIntegrity(block))
        return Copy::Unmatched;
    return knSave::IsWhole(block) ? Copy::Whole : Copy::NotJson;
}

} // namespace

bool knSaveRWWrapperFilename::Load(engine::Bytes& block) {
    if (!_may_load)
        knLog::Error("should not load!");

    for (; _current != EFileName::NoneLeft; _NextCurrent()) {
        const std::optional<Copy> copy = _Read(_current, block);
        if (!copy) {
            // Older copies stay untried after this: another Load returns false until Init.
            _current = EFileName::NoneLeft;
            return false;
        }
        _found[_current] = *copy;
        _KnowLoaded(_current, *copy, block);
        // True only means that a block was found, as one that is Unmatched or NotJson ends the
        // search too. With Current missing and New loading, _current goes on to Previous, where a
        // second Load starts.
        if (*copy == Copy::Whole || *copy == Copy::Unmatched || *copy == Copy::NotJson) {
            _KnowUnread(_current, *copy);
            _may_try_again = _current != EFileName::Previous;
            if (_may_try_again)
                _NextCurrent();
            return true;
        }
    }
    return false;
}

bool knSaveRWWrapperFilename::CanTryAgain() {
    _may_load = _may_try_again;
    return _may_load;
}

std::optional<Copy> knSaveRWWrapperFilename::_Read(EFileName file, engine::Bytes& block) {
    std::string why;
    const std::optional<Copy> copy = _ReadCopy(file, block, why);
    if (!copy) {
        _unread_file = _ComputeFileName(file);
        _unread_reason = why;
    }
    return copy;
}

std::optional<Copy> knSaveRWWrapperFilename::_ReadCopy(EFileName file, engine::Bytes& block, std::string& why) const {
    const std::string path = _ComputeFileName(file);
    engine::files::ReadFailure failure = engine::files::ReadFailure::Missing;
    if (std::optional<engine::Bytes> stored =
            engine::files::read(path, MAX_SAVE_SIZE, &failure, &why, engine::files::Links::Refused)) {
        // Only a file read whole and found to hold no byte is empty.
        if (stored->empty())
            return Copy::Empty;
        if (!knGenerics::DecodeKN(*stored, _format))
            return Copy::Unmatched;
        block = std::move(*stored);
        return Judge(block);
    }
    switch (failure) {
    case engine::files::ReadFailure::Missing:
        return Copy::None;
    case engine::files::ReadFailure::TooLarge:
        return Copy::TooLarge;
    case engine::files::ReadFailure::Damaged: {
        // The read does not say what stands in the file's place, and the line that sets it aside does.
        std::string lookWhy;
        // A look that fails becomes Nothing as well; lookWhy tells it from a file that is gone,
        // which counts as None.
        switch (engine::files::entryAt(path, &lookWhy).value_or(engine::files::Entry::Nothing)) {
        // A plain file whose open was refused for a reason that describes none may be whole.
        case engine::files::Entry::File:
            if (why.empty())
                why = "it was replaced while it was read";
            break;
        case engine::files::Entry::Folder:
            return Copy::Folder;
        case engine::files::Entry::Link:
            return Copy::Link;
        case engine::files::Entry::Other:
            return Copy::None;
        case engine::files::Entry::Nothing:
            if (lookWhy.empty())
                return Copy::None;
            why = lookWhy;
            break;
        }
        break;
    }
    case engine::files::ReadFailure::Denied:
    case engine::files::ReadFailure::Failed:
        break;
    }
    return std::nullopt;
}

// Answers from _looks when it can, so a save reads a name once; _Write and _SetAsideOne drop the
// entry, and _Move carries it along.
std::optional<Copy> knSaveRWWrapperFilename::_Look(EFileName file) {
    if (const auto known = _looks.find(file); known != _looks.end())
        return known->second;
    engine::Bytes block;
    const std::optional<Copy> copy = _Read(file, block);
    if (!copy) {
        _Fail("cannot read " + _unread_file + ": " + _unread_reason);
        return std::nullopt;
    }
    // _FindOutsideCopy and _KnowWhatWasSeen fetch these bytes with at(), so each Whole entry needs
    // them.
    if (*copy == Copy::Whole)
        _blocks[file] = std::move(block);
    return _looks[file] = *copy;
}
