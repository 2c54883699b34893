#include "framework/save/knSaveRWWrapperFilename.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"

namespace {

std::string DefaultBaseName() {
    return knGame::Get ? knGame::Get->GetGameShortName() : "save";
}

std::string FindUnusedName(const std::string& stem) {
    for (int number = 1;; ++number) {
        if (std::string path = stem + std::to_string(number); !engine::files::exists(path))
            return path;
    }
}

} // namespace

knSaveRWWrapperFilename::knSaveRWWrapperFilename(const char* baseName, knFileFormat format)
    : _base_name(baseName ? baseName : DefaultBaseName()), _format(format) {}

void knSaveRWWrapperFilename::Init() {
    _current = EFileName::Current;
    _may_try_again = false;
    _may_load = true;
}

bool knSaveRWWrapperFilename::Save(const engine::Bytes& block) {
    // An earlier save that was cut short between its two moves left the latest progress in the very file that is about
    // to be overwritten. If that can't be moved to safety, it is not put at risk.
    if (!_Exists(EFileName::Current) && _Exists(EFileName::New) && !_Move(EFileName::New, EFileName::Current))
        return false;

    if (!_Write(EFileName::New, block))
        return false;
    if (_Exists(EFileName::Current))
        _Move(EFileName::Current, EFileName::Previous);

    // A block that stays under the new name is still the one that is loaded, unless an old current file hides it.
    return _Move(EFileName::New, EFileName::Current) || !_Exists(EFileName::Current);
}

bool knSaveRWWrapperFilename::Load(engine::Bytes& block) {
    if (!_may_load)
        knLog::Error("should not load!");

    for (; _current != EFileName::NoneLeft; _NextCurrent()) {
        if (!knGenerics::LoadFile(_ComputeFileName(_current), block, _format))
            continue;
        _may_try_again = _current != EFileName::Previous;
        if (_may_try_again)
            _NextCurrent();
        return true;
    }
    return false;
}

bool knSaveRWWrapperFilename::CanTryAgain() {
    _may_load = _may_try_again;
    return _may_load;
}

void knSaveRWWrapperFilename::SetAside() {
    for (const EFileName file : {EFileName::Current, EFileName::New, EFileName::Previous}) {
        const std::string path = _ComputeFileName(file);
        if (engine::files::size(path).value_or(0) == 0)
            continue;
        if (const std::string refuge = FindUnusedName(path + ".unread"); engine::files::rename(path, refuge))
            knLog::Error("a save could not be read, and is kept as %s", refuge.c_str());
    }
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

void knSaveRWWrapperFilename::_NextCurrent() {
    if (_current != EFileName::NoneLeft)
        _current = static_cast<EFileName>(static_cast<int>(_current) + 1);
}
