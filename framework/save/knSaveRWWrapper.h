#pragma once

#include "engine/system/Files.h"

#include <string>

/// A transport: where knSave puts a save block and gets one back. It may hold several copies.
class knSaveRWWrapper {
public:
    virtual ~knSaveRWWrapper() = default;

    /// Goes back to the first copy.
    virtual void Init() {}

    virtual bool Save(const engine::Bytes& block) = 0;

    /// After a save that failed: where and why, in words fit for an error message; empty when there is nothing to say.
    virtual std::string GetFailure() const { return {}; }

    /// Reads the next copy.
    virtual bool Load(engine::Bytes& block) = 0;

    /// Whether a copy is left after the one last read.
    virtual bool CanTryAgain() { return false; }
};
