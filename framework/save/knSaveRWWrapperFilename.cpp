#include "framework/save/knSaveRWWrapperFilename.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr const char* UNREADABLE = "a save could not be read";
constexpr const char* TOO_LARGE = "a save is too large to be read";
constexpr const char* FOLDER = "a folder had a save's name";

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
}

bool knSaveRWWrapperFilename::Save(const engine::Bytes& block) {
    if (const std::optional<std::string> why = engine::files::guardWritablePath()) {
        knLog::Error("cannot save in %s: %s", engine::files::getWritablePath().c_str(), why->c_str());
        return false;
    }
    // No file can be renamed onto a folder, so one under any of the names would block every save to come. One that
    // can't be set aside is gone round as a damaged copy is.
    for (const EFileName file : {EFileName::Current, EFileName::New, EFileName::Previous}) {
        if (!_IsStuck(file) && IsFolder(_ComputeFileName(file)))
            _SetAsideOne(file, FOLDER);
    }
    if (_IsStuck(EFileName::New))
        return false;
    // An earlier save that was cut short between its two moves left the latest progress in the very file that is about
    // to be overwritten. If that can't be moved to safety, it is not put at risk.
    if (!_IsStuck(EFileName::Current) && !_Exists(EFileName::Current) && _Exists(EFileName::New) &&
        !_Move(EFileName::New, EFileName::Current))
        return false;

    if (!_Write(EFileName::New, block))
        return false;
    // A load passes over a damaged current file to the new one, so the block can stay where it is.
    if (_IsStuck(EFileName::Current))
        return true;
    if (_Exists(EFileName::Current) && !_IsStuck(EFileName::Previous))
        _Move(EFileName::Current, EFileName::Previous);

    // A block that stays under the new name is still the one that is loaded, unless an old current file hides it.
    return _Move(EFileName::New, EFileName::Current) || !_Exists(EFileName::Current);
}

bool knSaveRWWrapperFilename::Load(engine::Bytes& block) {
    if (!_may_load)
        knLog::Error("should not load!");

    for (; _current != EFileName::NoneLeft; _NextCurrent()) {
        engine::files::ReadFailure failure = engine::files::ReadFailure::Missing;
        const std::string path = _ComputeFileName(_current);
        if (knGenerics::LoadFile(path, block, _format, MAX_SAVE_SIZE, &failure)) {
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

bool knSaveRWWrapperFilename::_Write(EFileName file, const engine::Bytes& block) {
    return knGenerics::SaveFile(_ComputeFileName(file), block, _format);
}

bool knSaveRWWrapperFilename::_Move(EFileName from, EFileName to) {
    return engine::files::rename(_ComputeFileName(from), _ComputeFileName(to));
}

bool knSaveRWWrapperFilename::_Exists(EFileName file) const {
    return engine::files::exists(_ComputeFileName(file));
}

bool knSaveRWWrapperFilename::_SetAsideOne(EFileName file, const char* reason) {
    const std::string path = _ComputeFileName(file);
    if (const std::optional<std::string> refuge = knGenerics::SetAsideFile(path)) {
        StuckCopies().erase(path);
        knLog::Error("%s, and is kept as %s", reason, refuge->c_str());
        return true;
    }
    StuckCopies().insert(path);
    knLog::Error("%s, and could not be set aside: %s", reason, path.c_str());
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
