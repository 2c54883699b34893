#pragma once

#include "framework/save/knSaveRWWrapper.h"

/// A transport into and out of the caller's bytes, which must outlive it.
class knSaveRWWrapperVector : public knSaveRWWrapper {
public:
    explicit knSaveRWWrapperVector(engine::Bytes& bytes) : _bytes(bytes) {}

    bool Save(const engine::Bytes& block) override {
        _bytes = block;
        return true;
    }

    bool Load(engine::Bytes& block) override {
        block = _bytes;
        return true;
    }

private:
    engine::Bytes& _bytes;
};
