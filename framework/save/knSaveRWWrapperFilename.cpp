#include "framework/save/knSaveRWWrapperFilename.h"

#include "framework/core/knGame.h"
#include "framework/core/knLog.h"

#include <optional>

namespace {

using Move = engine::files::Move;

constexpr const char* STUCK = "a damaged save that could not be set aside has that name";
constexpr const char* NOWHERE_TO_GO = "the only save that loads has that name, and nowhere to go";

std::string DefaultBaseName() {
    return knGame::Get ? knGame::Get->GetGameShortName() : "save";
}

} // namespace

knSaveRWWrapperFilename::knSaveRWWrapperFilename(const char* baseName, knFileFormat format)
    : _base_name(baseName ? baseName : DefaultBaseName()), _format(format) {}

void knSaveRWWrapperFilename::Init() {
    _current = EFileName::Current;
    _may_try_again = false;
    _may_load = true;
    _found.clear();
    _found_looks.clear();
    _unread_file.clear();
    _unread_reason.clear();
}

bool knSaveRWWrapperFilename::Save(const engine::Bytes& block) {
    _failure.clear();
    _seen.clear();
    _looks.clear();
    _blocks.clear();
    if (std::optional<std::string> why = CheckFolder())
        return _Fail(std::move(*why));
    if (!_ReadBeforeChanges())
        return false;
    // The copy may be the player's progress from elsewhere. Nothing is known of it, so nothing may take its place, and
    // the next start plays from it as from any copy. Every later save of the run finds it as unknown as this one did.
    if (std::optional<std::string> outside = _FindOutsideCopy())
        return _Fail(std::move(*outside));
    _KnowWhatWasSeen();
    // No file can be renamed onto a folder, so one under any of the names would block every save to come, and a link
    // is never taken for a copy, as it could be moved over one. One that can't be set aside is gone round as a damaged
    // copy is.
    for (const EFileName file : {EFileName::Current, EFileName::New, EFileName::Previous}) {
        const auto copy = _looks.find(file);
        if (copy != _looks.end() && (copy->second == Copy::Folder || copy->second == Copy::Link) && !_IsStuck(file))
            _SetAsideOne(file, copy->second);
    }
    if (_IsStuck(EFileName::New))
        return _Fail("cannot write " + _ComputeFileName(EFileName::New) + ": " + STUCK);
    if (!_SecureLatest())
        return false;

    if (std::string why; !_Write(EFileName::New, block, why))
        return _Fail("cannot write " + _ComputeFileName(EFileName::New) + ": " + why);
    return _Rotate();
}

std::optional<std::string> knSaveRWWrapperFilename::CheckFolder() {
    if (const std::optional<std::string> why = engine::files::guardWritablePath())
        return knFormat("cannot save in %s: %s", engine::files::getWritablePath().c_str(), why->c_str());
    return std::nullopt;
}

// The new file is about to be written over. When it is the latest progress that loads (a rotation cut short between
// its moves, or a current file gone round as damaged), it is moved to safety first; anything else there is debris.
bool knSaveRWWrapperFilename::_SecureLatest() {
    const std::optional<Copy> latest = _Look(EFileName::New);
    const std::optional<Copy> current = _Look(EFileName::Current);
    if (!latest || !current)
        return false;
    if (*latest != Copy::Whole || *current == Copy::Whole)
        return true;
    if (_IsDamage(*current) && !_IsStuck(EFileName::Current))
        _SetAsideOne(EFileName::Current, *current);
    const EFileName refuge = _IsStuck(EFileName::Current) ? EFileName::Previous : EFileName::Current;
    // A write that fails takes away what it wrote, and with that the only copy that loads.
    if (_IsStuck(refuge))
        return _Fail("cannot write " + _ComputeFileName(EFileName::New) + ": " + NOWHERE_TO_GO);
    std::string why;
    const Move move = _Move(EFileName::New, refuge, why);
    return move == Move::Done || _FailToMove(EFileName::New, refuge, move, why);
}

// A current file that doesn't load never takes the place of a previous one that does: it is set aside instead.
//
// When the current copy can't be moved to the previous name, the block takes the current name all the same, as the
// newest progress, which loads: the save counts as done, and a run that ends with it ends as one whose progress was
// kept. What is lost is the copy before, and the line says so.
bool knSaveRWWrapperFilename::_Rotate() {
    std::optional<std::string> unkept;
    if (!_IsStuck(EFileName::Current)) {
        const std::optional<Copy> current = _Look(EFileName::Current);
        if (!current)
            return false;
        // Only a damaged current copy is weighed against the previous one, which was read before the write for that.
        const std::optional<Copy> previous = _IsDamage(*current) ? _Look(EFileName::Previous) : Copy::None;
        if (!previous)
            return false;
        // The flush that ends the save covers this move too, as it is in the same folder. A damaged current copy
        // that can't have its turn is set aside rather than written over, as when the previous one loads.
        const bool turns = *current == Copy::Whole || (_IsDamage(*current) && *previous != Copy::Whole);
        const bool stuck = _IsStuck(EFileName::Previous);
        std::string why = stuck ? STUCK : "";
        const bool turned = turns && !stuck && _Move(EFileName::Current, EFileName::Previous, why) != Move::Failed;
        if (!turned && *current == Copy::Whole)
            unkept = _Unkept(why);
        else if (!turned && _IsDamage(*current))
            _SetAsideOne(EFileName::Current, *current);
    }
    // A load passes over a damaged current file to the new one, so the block can stay where it is; and so can a block
    // that no current file hides. The write made that name, which has yet to reach the disk.
    std::string why;
    if (!_IsStuck(EFileName::Current)) {
        const Move move = _Move(EFileName::New, EFileName::Current, why);
        if (move != Move::Failed && unkept)
            knLog::Error("%s", unkept->c_str());
        if (move != Move::Failed)
            return move == Move::Done || _FailToMove(EFileName::New, EFileName::Current, move, why);
        if (_Exists(EFileName::Current))
            return _FailToMove(EFileName::New, EFileName::Current, move, why);
    }
    return engine::files::flushFolderOf(_ComputeFileName(EFileName::New), &why) ||
           _Fail(_ComputeFileName(EFileName::New) + " is written, but " + why);
}

std::string knSaveRWWrapperFilename::_Unkept(const std::string& why) const {
    return knFormat("the save before the latest is not kept, as %s could not be moved to %s: %s",
                    _ComputeFileName(EFileName::Current).c_str(), _ComputeFileName(EFileName::Previous).c_str(),
                    why.c_str());
}

bool knSaveRWWrapperFilename::_Fail(std::string failure) {
    _failure = std::move(failure);
    return false;
}

bool knSaveRWWrapperFilename::_FailToMove(EFileName from, EFileName to, engine::files::Move move,
                                          const std::string& why) {
    const std::string fromPath = _ComputeFileName(from);
    const std::string toPath = _ComputeFileName(to);
    if (move == Move::Unflushed)
        return _Fail(fromPath + " has moved to " + toPath + ", but " + why);
    return _Fail("cannot move " + fromPath + " to " + toPath + ": " + why);
}
