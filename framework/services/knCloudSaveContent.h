#pragma once

#include "framework/core/knContent.h"

/// Holds the loading screen of an instant app for a moment while its cloud save is on the way. Anywhere else it is
/// loaded at once.
class knCloudSaveContent : public knContent {
public:
    knCloudSaveContent() : knContent("CloudSave", true) {}

    void Load() override;
    void LoadUpdate(float dt) override;

private:
    void _UpdateState();
    bool _IsWorthWaiting() const;
};
