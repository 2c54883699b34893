#include "framework/core/knGenerics.h"
#include "framework/save/knSaveKnownCopies.h"
#include "framework/save/knSaveRWWrapperFilename.h"

// The three names, and the only two ways in which a save changes what they hold. Each tells the game what the name
// holds afterwards, looked at again, as a write or a move makes the file look otherwise.

void knSaveRWWrapperFilename::TEST_DeleteAll() {
    for (const EFileName file : {EFileName::New, EFileName::Current, EFileName::Previous}) {
        if (_Exists(file))
            engine::files::remove(_ComputeFileName(file));
        knSaveKnownCopies::Forget(_ComputeFileName(file));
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

// A write that fails may have taken away what the name held before.
bool knSaveRWWrapperFilename::_Write(EFileName file, const engine::Bytes& block, std::string& why) {
    const std::string path = _ComputeFileName(file);
    _looks.erase(file);
    const bool written = knGenerics::SaveFile(path, block, _format, &why);
    const std::optional<engine::files::Look> look = engine::files::lookAt(path);
    if (written)
        knSaveKnownCopies::Saw(path, look, block);
    else if (look && look->entry == engine::files::Entry::Nothing)
        knSaveKnownCopies::SawNothing(path);
    return written;
}

engine::files::Move knSaveRWWrapperFilename::_Move(EFileName from, EFileName to, std::string& why) {
    auto copy = _looks.extract(from);
    _looks.erase(to);
    const std::string fromPath = _ComputeFileName(from);
    const std::string toPath = _ComputeFileName(to);
    const engine::files::Move move = engine::files::rename(fromPath, toPath, &why);
    if (move == engine::files::Move::Failed)
        return move;
    knSaveKnownCopies::Moved(fromPath, toPath, engine::files::lookAt(toPath));
    _looks[from] = Copy::None;
    if (copy) {
        copy.key() = to;
        _looks.insert(std::move(copy));
    }
    return move;
}

// A name that can't be looked at may hold a file that loads.
bool knSaveRWWrapperFilename::_Exists(EFileName file) const {
    return engine::files::entryAt(_ComputeFileName(file)).value_or(engine::files::Entry::File) ==
           engine::files::Entry::File;
}

void knSaveRWWrapperFilename::_NextCurrent() {
    if (_current != EFileName::NoneLeft)
        _current = static_cast<EFileName>(static_cast<int>(_current) + 1);
}
