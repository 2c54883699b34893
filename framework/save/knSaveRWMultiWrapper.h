#pragma once

#include "framework/save/knSaveRWWrapper.h"

/// A write-only transport that hands one block to several others in turn, and stops at the first that fails.
class knSaveRWMultiWrapper : public knSaveRWWrapper {
public:
    /// The transport stays the caller's.
    void Add(knSaveRWWrapper* transport) { _transports.push_back(transport); }

    bool Save(const engine::Bytes& block) override;
    bool Load(engine::Bytes& block) override;
    /// The failure of the transport that stopped the last save.
    std::string GetFailure() const override { return _failed ? _failed->GetFailure() : std::string(); }

private:
    std::vector<knSaveRWWrapper*> _transports;
    knSaveRWWrapper* _failed = nullptr;
};
