#include "framework/save/knSaveRWWrapperFilename.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"
#include "framework/save/knSave.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr const char* UNREADABLE = "a save could not be read";
constexpr const char* TOO_LARGE = "a save is too large to be read";
constexpr const char* FOLDER = "a folder had a save's name";
constexpr const char* STUCK = "a damaged save that could not be set aside has that name";
constexpr const char* NOWHERE_TO_GO = "the only save that loads has that name, and nowhere to go";

std::string DefaultBaseName() {
    return knGame::Get ? knGame::Get->GetGameShortName() : "save";
}

/// Damaged copies that could not be set aside, for as long as the game runs: the rotation goes round them, so that
/// they are never renamed over a good copy nor written over.
std::set<std::string>& StuckCopies() {
    static std::set<std::string> paths;
    return paths;
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

} // namespace

knSaveRWWrapperFilename::knSaveRWWrapperFilename(const char* baseName, knFileFormat format)
    : _base_name(baseName ? baseName : DefaultBaseName()), _format(format) {}

void knSaveRWWrapperFilename::Init() {
    _current = EFileName::Current;
    _may_try_again = false;
    _may_load = true;
    _oversized.clear();
    _denied_file.clear();
    _denial.clear();
}

bool knSaveRWWrapperFilename::Save(const engine::Bytes& block) {
    _failure.clear();
    if (std::optional<std::string> why = CheckFolder())
        return _Fail(std::move(*why));
    // No file can be renamed onto a folder, so one under any of the names would block every save to come. One that
    // can't be set aside is gone round as a damaged copy is.
    for (const EFileName file : {EFileName::Current, EFileName::New, EFileName::Previous}) {
        if (!_IsStuck(file) && IsFolder(_ComputeFileName(file)))
            _SetAsideOne(file, FOLDER);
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
    if (!_IsWhole(EFileName::New) || _IsWhole(EFileName::Current))
        return true;
    if (_Exists(EFileName::Current) && !_IsStuck(EFileName::Current))
        _SetAsideOne(EFileName::Current, UNREADABLE);
    const EFileName refuge = _IsStuck(EFileName::Current) ? EFileName::Previous : EFileName::Current;
    // A write that fails takes away what it wrote, and with that the only copy that loads.
    if (_IsStuck(refuge))
        return _Fail("cannot write " + _ComputeFileName(EFileName::New) + ": " + NOWHERE_TO_GO);
    std::string why;
    return _Move(EFileName::New, refuge, why) || _FailToMove(EFileName::New, refuge, why);
}

// A current file that doesn't load never takes the place of a previous one that does: it is set aside instead.
bool knSaveRWWrapperFilename::_Rotate() {
    if (!_IsStuck(EFileName::Current) && _Exists(EFileName::Current) && !_IsStuck(EFileName::Previous)) {
        // The flush that ends the save covers this move too, as it is in the same folder.
        std::string ignored;
        if (_IsWhole(EFileName::Current) || !_IsWhole(EFileName::Previous))
            _Move(EFileName::Current, EFileName::Previous, ignored);
        else
            _SetAsideOne(EFileName::Current, UNREADABLE);
    }
    // A load passes over a damaged current file to the new one, so the block can stay where it is; and so can a block
    // that no current file hides. The write made that name, which has yet to reach the disk.
    std::string why;
    if (!_IsStuck(EFileName::Current)) {
        if (_Move(EFileName::New, EFileName::Current, why))
            return true;
        if (_Exists(EFileName::Current))
            return _FailToMove(EFileName::New, EFileName::Current, why);
    }
    return engine::files::flushFolderOf(_ComputeFileName(EFileName::New), &why) ||
           _Fail("cannot write " + _ComputeFileName(EFileName::New) + ": " + why);
}

bool knSaveRWWrapperFilename::_Fail(std::string failure) {
    _failure = std::move(failure);
    return false;
}

bool knSaveRWWrapperFilename::_FailToMove(EFileName from, EFileName to, const std::string& why) {
    return _Fail("cannot move " + _ComputeFileName(from) + " to " + _ComputeFileName(to) + ": " + why);
}

bool knSaveRWWrapperFilename::Load(engine::Bytes& block) {
    if (!_may_load)
        knLog::Error("should not load!");

    for (; _current != EFileName::NoneLeft; _NextCurrent()) {
        engine::files::ReadFailure failure = engine::files::ReadFailure::Missing;
        const std::string path = _ComputeFileName(_current);
        if (knGenerics::LoadFile(path, block, _format, MAX_SAVE_SIZE, &failure, &_denial)) {
            _may_try_again = _current != EFileName::Previous;
            if (_may_try_again)
                _NextCurrent();
            return true;
        }
        if (failure == engine::files::ReadFailure::Denied) {
            _denied_file = path;
            _current = EFileName::NoneLeft;
            return false;
        }
        if (failure == engine::files::ReadFailure::TooLarge)
            _oversized.push_back(_current);
    }
    return false;
}

bool knSaveRWWrapperFilename::CanTryAgain() {
    _may_load = _may_try_again;
    return _may_load;
}

void knSaveRWWrapperFilename::SetAside() {
    for (const EFileName file : {EFileName::Current, EFileName::New, EFileName::Previous}) {
        if (engine::files::size(_ComputeFileName(file)).value_or(0) == 0)
            continue;
        _SetAsideOne(file, std::ranges::count(_oversized, file) > 0 ? TOO_LARGE : UNREADABLE);
    }
    _oversized.clear();
}

void knSaveRWWrapperFilename::SetAsideOversized() {
    for (const EFileName file : _oversized)
        _SetAsideOne(file, TOO_LARGE);
    _oversized.clear();
}

void knSaveRWWrapperFilename::TEST_DeleteAll() {
    for (const EFileName file : {EFileName::New, EFileName::Current, EFileName::Previous}) {
        if (_Exists(file))
            engine::files::remove(_ComputeFileName(file));
    }
}

std::string knSaveRWWrapperFilename::_ComputeFileName(EFileName file) const {
    return engine::files::getWritablePath() + _base_name + _Enum2String(file) + ".sav";
}

const char* knSaveRWWrapperFilename::_Enum2String(EFileName file) {
    switch (file) {
    case EFileName::New:
        return "new";
    case EFileName::Previous:
        return "previous";
    default:
        return "";
    }
}

bool knSaveRWWrapperFilename::_Write(EFileName file, const engine::Bytes& block, std::string& why) {
    return knGenerics::SaveFile(_ComputeFileName(file), block, _format, &why);
}

bool knSaveRWWrapperFilename::_Move(EFileName from, EFileName to, std::string& why) {
    return engine::files::rename(_ComputeFileName(from), _ComputeFileName(to), &why);
}

bool knSaveRWWrapperFilename::_Exists(EFileName file) const {
    return engine::files::exists(_ComputeFileName(file));
}

bool knSaveRWWrapperFilename::_IsWhole(EFileName file) const {
    engine::Bytes block;
    return knGenerics::LoadFile(_ComputeFileName(file), block, _format, MAX_SAVE_SIZE) && knSave::IsWhole(block);
}

bool knSaveRWWrapperFilename::_SetAsideOne(EFileName file, const char* reason) {
    const std::string path = _ComputeFileName(file);
    std::string why;
    if (const std::optional<std::string> refuge = knGenerics::SetAsideFile(path, &why)) {
        StuckCopies().erase(path);
        knLog::Error("%s, and is kept as %s", reason, refuge->c_str());
        return true;
    }
    StuckCopies().insert(path);
    knLog::Error("%s, and could not be set aside: %s: %s", reason, path.c_str(), why.c_str());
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

void knSaveRWWrapperFilename::_NextCurrent() {
    if (_current != EFileName::NoneLeft)
        _current = static_cast<EFileName>(static_cast<int>(_current) + 1);
}
