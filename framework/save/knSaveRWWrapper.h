#pragma once

#include "engine/system/Files.h"

/// A transport: where knSave puts a save block and gets one back. It may hold several copies.
class knSaveRWWrapper {
public:
    virtual ~knSaveRWWrapper() = default;

    /// Goes back to the first copy.
    virtual void Init() {}

    virtual bool Save(const engine::Bytes& block) = 0;

    /// Reads the next copy.
    virtual bool Load(engine::Bytes& block) = 0;

    /// Whether a copy is left after the one last read.
    virtual bool CanTryAgain() { return false; }
};
