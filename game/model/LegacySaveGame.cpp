/*
 * Turns the earlier edition's binary save into a SaveData. Load reads the fields strictly in the
 * order of the format, so even values that aren't kept must be read to reach the next ones. Each
 * old level is looked up in the JSON mapping and, if it was completed, is completed in its new
 * pack. For an import made while the mapping or the packs were unreadable, CatchUp reads the old
 * save again into a scratch SaveData and copies over only the levels that are missing.
 */
#include "game/model/LegacySaveGame.h"

#include "framework/core/knGenerics.h"
#include "framework/save/knJson.h"
#include "framework/save/knSaveRWWrapper.h"
#include "game/model/LegacyReader.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/Tutorial.h"

#include <json/value.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr int LEGACY_VERSION = 4;
constexpr const char* MAPPING_FILE = "levels/legacy.mapping.knz";

/// The levels of the first pack that a player of the earlier edition is spared.
constexpr int NB_INTRODUCTION_LEVELS = Tutorial::NB_TUTO_LEVELS + 2;

// The format has no checksum, so a count may be anything: a list ends where the data ends, whatever its count says.
template <class ReadEntry>
void ReadList(LegacyReader& reader, ReadEntry readEntry) {
    // A negative count gives an empty list. An entry that the end of the data cuts short is still
    // passed on, with zeros for what is missing.
    const int count = reader.ReadInt();
    for (int index = 0; index < count && !reader.IsAtEnd(); ++index)
        readEntry(index);
}

/// 0 without digits; -1, which places no level, for a number too large for an int.
int ReadLeadingDigits(std::string_view text) {
    int number = 0;
    // from_chars would accept a minus sign, but only the leading digits reach it: "12b" gives 12
    // and "-3" gives 0.
    const auto digits = std::ranges::find_if_not(text, [](char c) { return c >= '0' && c <= '9'; });
    if (std::from_chars(text.data(), text.data() + (digits - text.begin()), number).ec ==
        std::errc::result_out_of_range)
        return -1;
    return number;
}

void SkipLevelInProgress(LegacyReader& reader) {
    reader.ReadString();
    reader.ReadInt();
    // Negative sizes count as 0. Two ints of up to 2^31 - 1 multiply to less than 2^62, so the
    // product fits in 64 bits.
    const std::uint64_t width = std::max(reader.ReadInt(), 0);
    const std::uint64_t height = std::max(reader.ReadInt(), 0);
    reader.Skip(width * height);
}

void CompleteIntroduction(SaveData& save) {
    const Pack* first = Packs::Get ? Packs::Get->GetClassicPack(0) : nullptr;
    if (!first)
        return;
    for (int level = 0; level < std::min(NB_INTRODUCTION_LEVELS, first->GetNbLevels()); ++level)
        save.AddCompletedLevel(first, level);
}

void ImportPrompts(SaveData& save, LegacyReader& reader) {
    save.rate_us.rated = reader.ReadBool();
    save.rate_us.levels_to_complete_until_display = reader.ReadInt();

    ReadList(reader, [&](int) { save.zoom.sizes_played.push_back(reader.ReadInt()); });
    save.zoom.successive_levels_without_zoom = reader.ReadInt();
    save.zoom.times_displayed_hint = reader.ReadInt();
}

} // namespace

LegacySaveGame::LegacySaveGame() : _mapping(std::make_unique<Json::Value>()) {
    std::string text;
    if (knGenerics::LoadFile(MAPPING_FILE, text, knFileFormat::KNZ))
        knJson::Parse(text, *_mapping);
    else
        knLog::Error("could not load legacy file");
}

LegacySaveGame::~LegacySaveGame() = default;

bool LegacySaveGame::Load(SaveData& save, knSaveRWWrapper& transport) const {
    engine::Bytes bytes;
    if (!transport.Load(bytes))
        return false;

    LegacyReader reader(bytes);
    // Checked before anything is written, so a refused file leaves the save as it was. An empty
    // file reads as version 0 and is refused too.
    if (reader.ReadInt() != LEGACY_VERSION)
        return false;

    save.sound = reader.ReadBool();
    const bool sawIntroduction = reader.ReadBool();
    ReadList(reader, [&](int) { SkipLevelInProgress(reader); });

    const bool completedALevel = _ImportPacks(save, reader);
    // A completed level counts as proof that the introduction is over, even when its flag is
    // false.
    if (sawIntroduction || completedALevel)
        CompleteIntroduction(save);

    ReadList(reader, [&](int) { reader.ReadString(); });
    ImportPrompts(save, reader);

    // JSON has no infinity: one written into the save would make everything after it unreadable.
    const float playTime = reader.ReadFloat();
    save.play_time = std::isfinite(playTime) ? playTime : 0;

    // Comes after the import of the levels, so that nothing they did to this field remains.
    save.played_hard = false;
    return true;
}

bool LegacySaveGame::CanPlaceLevels() const {
    return _mapping->isObject() && Packs::Get && !Packs::Get->HasLoadFailed();
}

bool LegacySaveGame::CatchUp(SaveData& save, knSaveRWWrapper& transport) const {
    SaveData old;
    if (!CanPlaceLevels() || !Load(old, transport))
        return false;

    // Only the levels are late: the player's own latest level and hard win stand.
    const bool playedHard = save.played_hard;
    const std::string latestPack = save.latest_level_pack_id;
    const int latestLevel = save.latest_level_level_id;
    bool lackedNone = true;
    for (const PackSave& record : old.pack_saves) {
        const Pack* pack = Packs::Get->GetPack(record.pack_id);
        for (int level = 0; level < pack->GetNbLevels(); ++level) {
            if (record.IsCompletedLevel(level) && !save.GetPackSave(pack)->IsCompletedLevel(level)) {
                save.AddCompletedLevel(pack, level);
                lackedNone = false;
            }
        }
    }
    save.played_hard = playedHard;
    save.latest_level_pack_id = latestPack;
    save.latest_level_level_id = latestLevel;
    // False after a pass that added levels, so it takes a later pass that finds nothing to add to
    // confirm the import.
    return lackedNone;
}

bool LegacySaveGame::_ImportPacks(SaveData& save, LegacyReader& reader) const {
    bool completedALevel = false;
    // With a short-circuiting || in place of |=, the packs after the first one with a completed
    // level would not be read, and the reader would stay behind them.
    ReadList(reader, [&](int) { completedALevel |= _ImportPack(save, reader); });
    return completedALevel;
}

bool LegacySaveGame::_ImportPack(SaveData& save, LegacyReader& reader) const {
    const bool started = reader.ReadBool();
    const std::string name = reader.ReadString();

    bool completedALevel = false;
    ReadList(reader, [&](int oldLevel) {
        const auto [pack, level] = GetPackAndLevelFromLegacy(name, oldLevel);
        // Read before the check of the pack: skipping it for an unmapped level would shift every
        // later field by one byte.
        const bool completed = reader.ReadBool();
        if (!pack)
            return;

        // The levels of one old pack can be spread over several new ones; each pack that takes one
        // becomes started, and |= keeps a mark set through another old pack.
        save.GetPackSave(pack)->started |= started;
        if (completed && level >= 0 && level < pack->GetNbLevels()) {
            save.AddCompletedLevel(pack, level);
            completedALevel = true;
        }
    });
    return completedALevel;
}

LegacySaveGame::MappedLevel LegacySaveGame::GetPackAndLevelFromLegacy(const std::string& oldPackName,
                                                                      int oldLevel) const {
    if (!Packs::Get) {
        knLog::Error("no Packs object");
        return {};
    }

    const Json::Value& entry = knJson::Member(*_mapping, knFormat("%s:%d", oldPackName.c_str(), oldLevel));
    if (!entry.isString())
        return {};

    const std::string text = entry.asString();
    // The last colon splits, so "a:b:7" gives pack "a:b" and level 7. Without a colon the whole
    // text serves as both.
    const std::size_t colon = text.rfind(':');
    const std::string_view level = colon == std::string::npos ? text : std::string_view(text).substr(colon + 1);
    return {Packs::Get->GetPack(text.substr(0, colon)), ReadLeadingDigits(level)};
}
