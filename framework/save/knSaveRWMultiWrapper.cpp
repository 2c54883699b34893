#include "framework/save/knSaveRWMultiWrapper.h"

#include "framework/core/knLog.h"

#include <algorithm>

bool knSaveRWMultiWrapper::Save(const engine::Bytes& block) {
    return std::ranges::all_of(_transports, [&](knSaveRWWrapper* transport) { return transport->Save(block); });
}

bool knSaveRWMultiWrapper::Load(engine::Bytes&) {
    knLog::Error("only write is supported");
    return false;
}
