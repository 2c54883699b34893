#pragma once

#include <json/forwards.h>

#include <memory>
#include <string>

class knSaveRWWrapper;
class LegacyReader;
class Pack;
class SaveData;

/// Imports the binary save of the game's earlier edition (docs/formats.md). That edition arranged its levels in other
/// packs; a data file tells where each of them has gone.
class LegacySaveGame {
public:
    struct MappedLevel {
        Pack* pack = nullptr;
        int level = -1;
    };

    /// Reads the mapping file.
    LegacySaveGame();
    ~LegacySaveGame();

    /// False, with `save` untouched, when there is no save or it is of another version.
    bool Load(SaveData& save, knSaveRWWrapper& transport) const;

    /// False while the mapping or a pack file is unreadable. `Load` then leaves out levels that it should import.
    bool CanPlaceLevels() const;

    /// Completes in `save` the levels that such an import left out. True when it is certain that `save` lacked none,
    /// so that there is no need to try again.
    bool CatchUp(SaveData& save, knSaveRWWrapper& transport) const;

    /// No pack for a level that the mapping does not list.
    MappedLevel GetPackAndLevelFromLegacy(const std::string& oldPackName, int oldLevel) const;

private:
    /// Both answer whether they recorded a completed level.
    bool _ImportPacks(SaveData& save, LegacyReader& reader) const;
    bool _ImportPack(SaveData& save, LegacyReader& reader) const;

    std::unique_ptr<Json::Value> _mapping;
};
