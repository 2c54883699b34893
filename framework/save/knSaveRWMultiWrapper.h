#pragma once

#include "framework/save/knSaveRWWrapper.h"

/// A write-only transport that hands one block to several others in turn, and stops at the first that fails.
class knSaveRWMultiWrapper : public knSaveRWWrapper {
public:
    /// The transport stays the caller's.
    void Add(knSaveRWWrapper* transport) { _transports.push_back(transport); }

    bool Save(const engine::Bytes& block) override;
    bool Load(engine::Bytes& block) override;

private:
    std::vector<knSaveRWWrapper*> _transports;
};
