#pragma once

#include "engine/system/Files.h"
#include "framework/core/knContent.h"

#include <vector>

/// The start-up step that reads the main save and puts it into effect; the packs must have loaded before it. It also
/// asks for the cloud's copies, which may come at any later time.
class SaveGameContent : public knContent {
public:
    SaveGameContent() : knContent("SaveGame", true) {}

    void Load() override;

    /// Replaces the main save by the copy that has been played longest, if that is longer than the main save has been.
    static bool UseMostPlayedSave(const std::vector<engine::Bytes>& copies);

    /// Passes on what the ads and the analytics need to know of the main save.
    static void PostLoad();

private:
    static void _CountRun();
    static void _OnCloudCopies(const std::vector<engine::Bytes>& copies, bool success);
};
