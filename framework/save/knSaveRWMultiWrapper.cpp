/*
 * The search for a failing transport is itself the save: it calls Save on them in the order they
 * were added.
 */
#include "framework/save/knSaveRWMultiWrapper.h"

#include "framework/core/knLog.h"

#include <algorithm>

bool knSaveRWMultiWrapper::Save(const engine::Bytes& block) {
    // Forgets an earlier failure, so that GetFailure speaks only of this save.
    _failed = nullptr;
    const auto failed =
        std::ranges::find_if(_transports, [&](knSaveRWWrapper* transport) { return !transport->Save(block); });
    if (failed != _transports.end())
        _failed = *failed;
    return _failed == nullptr;
}

bool knSaveRWMultiWrapper::Load(engine::Bytes&) {
    knLog::Error("only write is supported");
    return false;
}
