#include "framework/core/knGenerics.h"
#include "framework/save/knSaveKnownCopies.h"
#include "framework/save/knSaveRWWrapperFilename.h"

#include <set>

// Setting the damaged copies aside, out of the rotation's way, and going round those that can't be.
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

} // namespace

// An empty file counts as a missing one, and a leftover that is no copy is replaced by the next save.
void knSaveRWWrapperFilename::SetAside() {
    for (const auto& [file, copy] : _found) {
        if (_IsDamage(copy) && _StillHoldsWhatWasLoaded(file))
            _SetAsideOne(file, copy);
    }
    _found.clear();
}

void knSaveRWWrapperFilename::SetAsideOversizedAndLinks() {
    for (const auto& [file, copy] : _found) {
        if ((copy == Copy::TooLarge || copy == Copy::Link) && _StillHoldsWhatWasLoaded(file))
            _SetAsideOne(file, copy);
    }
    _found.clear();
}

// A copy that took the place of the damaged one since the load is not what the load judged. The next save judges it.
bool knSaveRWWrapperFilename::_StillHoldsWhatWasLoaded(EFileName file) const {
    const auto found = _found_looks.find(file);
    if (found == _found_looks.end() || !found->second)
        return false;
    return engine::files::lookAt(_ComputeFileName(file)) == found->second;
}

bool knSaveRWWrapperFilename::_SetAsideOne(EFileName file, Copy damage) {
    const std::string path = _ComputeFileName(file);
    std::string why;
    _looks.erase(file);
    if (const std::optional<std::string> refuge = knGenerics::SetAsideFile(path, &why)) {
        StuckCopies().erase(path);
        _looks[file] = Copy::None;
        knSaveKnownCopies::SawNothing(path);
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
