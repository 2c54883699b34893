#include "framework/core/knGenerics.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperFilename.h"

#include <optional>
#include <set>

// Reading the copies, judging them, and setting the damaged ones aside.
namespace {

using Copy = knSaveRWWrapperFilename::Copy;

/// Damaged copies that could not be set aside, for as long as the game runs: the rotation goes round them, so that
/// they are never renamed over a good copy nor written over.
std::set<std::string>& StuckCopies() {
    static std::set<std::string> paths;
    return paths;
}

/// What was wrong with a copy that is set aside, in the words of its line.
const char* DamageOf(Copy copy) {
    switch (copy) {
    case Copy::Empty:
        return "a save is empty";
    case Copy::Unmatched:
        return "a save's integrity value does not match its text";
    case Copy::NotJson:
        return "a save's text is no JSON";
    case Copy::TooLarge:
        return "a save is too large to be read";
    case Copy::Link:
        return "a link had a save's name";
    case Copy::Folder:
        return "a folder had a save's name";
    default:
        return "a save could not be read";
    }
}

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
            _current = EFileName::NoneLeft;
            return false;
        }
        _found[_current] = *copy;
        if (*copy == Copy::Whole || *copy == Copy::Unmatched || *copy == Copy::NotJson) {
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

// An empty file counts as a missing one, and a leftover that is no copy is replaced by the next save.
void knSaveRWWrapperFilename::SetAside() {
    for (const auto& [file, copy] : _found) {
        if (_IsDamage(copy) && copy != Copy::Empty)
            _SetAsideOne(file, copy);
    }
    _found.clear();
}

void knSaveRWWrapperFilename::SetAsideOversizedAndLinks() {
    for (const auto& [file, copy] : _found) {
        if (copy == Copy::TooLarge || copy == Copy::Link)
            _SetAsideOne(file, copy);
    }
    _found.clear();
}

std::optional<Copy> knSaveRWWrapperFilename::_Read(EFileName file, engine::Bytes& block) {
    const std::string path = _ComputeFileName(file);
    engine::files::ReadFailure failure = engine::files::ReadFailure::Missing;
    std::string why;
    if (knGenerics::LoadFile(path, block, _format, MAX_SAVE_SIZE, &failure, &why, engine::files::Links::Refused))
        return Judge(block);
    switch (failure) {
    case engine::files::ReadFailure::Missing:
        return Copy::None;
    case engine::files::ReadFailure::TooLarge:
        return Copy::TooLarge;
    case engine::files::ReadFailure::Damaged:
        // The read does not say what stands in the file's place, and the line that sets it aside does.
        why.clear();
        switch (engine::files::entryAt(path, &why).value_or(engine::files::Entry::Nothing)) {
        case engine::files::Entry::File:
            return Copy::Empty;
        case engine::files::Entry::Folder:
            return Copy::Folder;
        case engine::files::Entry::Link:
            return Copy::Link;
        case engine::files::Entry::Other:
            return Copy::None;
        case engine::files::Entry::Nothing:
            if (why.empty())
                return Copy::None;
            break;
        }
        break;
    case engine::files::ReadFailure::Denied:
    case engine::files::ReadFailure::Failed:
        break;
    }
    _unread_file = path;
    _unread_reason = why;
    return std::nullopt;
}

std::optional<Copy> knSaveRWWrapperFilename::_Look(EFileName file) {
    if (const auto known = _looks.find(file); known != _looks.end())
        return known->second;
    engine::Bytes block;
    const std::optional<Copy> copy = _Read(file, block);
    if (!copy) {
        _Fail("cannot read " + _unread_file + ": " + _unread_reason);
        return std::nullopt;
    }
    return _looks[file] = *copy;
}

bool knSaveRWWrapperFilename::_SetAsideOne(EFileName file, Copy damage) {
    const std::string path = _ComputeFileName(file);
    std::string why;
    _looks.erase(file);
    if (const std::optional<std::string> refuge = knGenerics::SetAsideFile(path, &why)) {
        StuckCopies().erase(path);
        _looks[file] = Copy::None;
        knLog::Error("%s, and is kept as %s", DamageOf(damage), refuge->c_str());
        return true;
    }
    StuckCopies().insert(path);
    knLog::Error("%s, and could not be set aside: %s: %s", DamageOf(damage), path.c_str(), why.c_str());
    return false;
}

bool knSaveRWWrapperFilename::_IsStuck(EFileName file) const {
    const std::string path = _ComputeFileName(file);
    if (!StuckCopies().contains(path))
        return false;
    if (engine::files::isTaken(path))
        return true;
    StuckCopies().erase(path);
    return false;
}
