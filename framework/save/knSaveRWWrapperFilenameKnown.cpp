#include "framework/core/knLog.h"
#include "framework/save/knSaveKnownCopies.h"
#include "framework/save/knSaveRWWrapperFilename.h"

// What the game knows of the copy under each name: what its load found, what each save looks at and reads before it
// changes anything, and the copy that none of them explains.
namespace {

constexpr const char* PUT_THERE =
    "%s was put there while the game ran, and the game will play from %s at its next start";

} // namespace

// Every name is looked at, and every copy that the save will judge is read, before anything is set aside, moved or
// written, so that one that can't be read fails the save with the folder as it was. The previous copy is judged only
// beside a damaged current one, or when it is no longer the one known, which its look tells without a read.
bool knSaveRWWrapperFilename::_ReadBeforeChanges() {
    std::string why;
    for (const EFileName file : {EFileName::Current, EFileName::New, EFileName::Previous}) {
        const std::optional<engine::files::Look> look = engine::files::lookAt(_ComputeFileName(file), &why);
        if (!look)
            return _Fail("cannot look at " + _ComputeFileName(file) + ": " + why);
        _seen[file] = *look;
        if (look->entry == engine::files::Entry::Folder || look->entry == engine::files::Entry::Link)
            _looks[file] = look->entry == engine::files::Entry::Folder ? Copy::Folder : Copy::Link;
        else if (look->entry != engine::files::Entry::File)
            _looks[file] = Copy::None;
    }
    const std::optional<Copy> current = _Look(EFileName::Current);
    if (!current || !_Look(EFileName::New))
        return false;
    const bool judged = _IsDamage(*current) || knSaveKnownCopies::HasChanged(_ComputeFileName(EFileName::Previous),
                                                                             _seen[EFileName::Previous]);
    return !judged || _Look(EFileName::Previous);
}

std::optional<std::string> knSaveRWWrapperFilename::_FindOutsideCopy() const {
    std::optional<EFileName> played;
    for (const EFileName file : {EFileName::Current, EFileName::New, EFileName::Previous}) {
        const auto copy = _looks.find(file);
        if (copy == _looks.end() || copy->second != Copy::Whole)
            continue;
        played = played.value_or(file);
        const std::string path = _ComputeFileName(file);
        if (knSaveKnownCopies::IsOutside(path, _seen.at(file), _blocks.at(file))) {
            const std::string next = *played == file ? "it" : _ComputeFileName(*played);
            return knFormat(PUT_THERE, path.c_str(), next.c_str());
        }
    }
    return std::nullopt;
}

// The names hold what the game knows, or what it may replace: from here on, it knows them as they are.
void knSaveRWWrapperFilename::_KnowWhatWasSeen() {
    for (const auto& [file, look] : _seen) {
        const std::string path = _ComputeFileName(file);
        const auto copy = _looks.find(file);
        if (copy == _looks.end() && !knSaveKnownCopies::Knows(path))
            knSaveKnownCopies::Saw(path, look, std::nullopt);
        else if (copy != _looks.end())
            knSaveKnownCopies::Saw(path, look,
                                   copy->second == Copy::Whole ? std::optional(_blocks.at(file)) : std::nullopt);
    }
}

// A name that the load found empty-handed is known to hold nothing, whatever a later look shows: a look that failed for
// a moment must not have the next save take a copy that the game never read for its own.
void knSaveRWWrapperFilename::_KnowLoaded(EFileName file, Copy copy, const engine::Bytes& block) {
    const std::string path = _ComputeFileName(file);
    if (copy == Copy::None)
        return knSaveKnownCopies::SawNothing(path);
    const std::optional<engine::files::Look> look = engine::files::lookAt(path);
    _found_looks[file] = look;
    knSaveKnownCopies::Saw(path, look, copy == Copy::Whole ? std::optional(block) : std::nullopt);
}

// The names that the load did not read are known by their look and, once it has found the copy that it plays, by
// what they hold: read once here, so that a copy put there later is told from the one found by its bytes, whatever
// happened to the file meanwhile (its permissions or times changed, a second link made by a backup, a file system that
// numbers its files afresh). One whose read fails is known by its look alone, and the start goes on, as it has what it
// plays. One that can't be looked at stays unknown, so that the first save takes it as it finds it, rather than have
// every save of the run refuse a copy that was there all along.
void knSaveRWWrapperFilename::_KnowUnread(EFileName after, Copy found) {
    for (int next = static_cast<int>(after) + 1; next < static_cast<int>(EFileName::NoneLeft); ++next) {
        const EFileName file = static_cast<EFileName>(next);
        const std::string path = _ComputeFileName(file);
        const std::optional<engine::files::Look> look = engine::files::lookAt(path);
        if (!look) {
            knSaveKnownCopies::Forget(path);
            continue;
        }
        engine::Bytes block;
        std::string why;
        const bool whole = found == Copy::Whole && look->entry == engine::files::Entry::File &&
                           _ReadCopy(file, block, why) == Copy::Whole;
        knSaveKnownCopies::Saw(path, look, whole ? std::optional(std::move(block)) : std::nullopt);
    }
}
