/*
 * Feeds bytes to the two save readers, the current format and the legacy one, inside a started
 * game. What was read then goes through UseAndSave, which plays on a little, saves, loads the
 * result into a second object and compares the two in serialized form. Each target keeps one game
 * for all its inputs, so the save is reset between loads and the logs are cleared after each
 * input.
 */
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/save/knSerializer.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/Achievements.h"
#include "game/model/LegacySaveGame.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Takes the block by value, so Feed can still extend its own copy afterwards. A refused block is
// fine, so the result is not checked.
void Load(SaveData& save, Bytes block) {
    knSaveRWWrapperVector transport(block);
    save.LoadGame(transport);
}

/// Whatever has been read must be fit to play on, and come back from its own save.
void UseAndSave(SaveData& save) {
    const int nbCompleted = save.GetNbCompletedLevels();
    EXPECT_GE(nbCompleted, 0);
    if (const auto next = GMMainMenu::_GetNextPlayableLevel(save)) {
        EXPECT_GE(next->level, 0);
        EXPECT_LT(next->level, next->pack->GetNbLevels());
        save.AddCompletedLevel(next->pack, next->level);
    }
    // This level may be completed already, so the count below need not grow; it just must not
    // fall.
    save.AddCompletedLevel(Packs::Get->GetDailyPacks(0).front(), 0);
    EXPECT_GE(save.GetNbCompletedLevels(), nbCompleted);
    save.AddPlayTime(1);
    // A save without levels has no front element, so default stats stand in.
    const LevelStats stats = save.level_saves.empty() ? LevelStats() : save.level_saves.front().stats;
    Achievements::CheckAll(1, false, &stats);

    Bytes block;
    knSaveRWWrapperVector transport(block);
    ASSERT_TRUE(knSave::Save(transport, save));
    SaveData copy;
    ASSERT_TRUE(copy.LoadGame(transport));
    EXPECT_EQ(knSerializer::Serialize(copy), knSerializer::Serialize(save));
}

/// The input is a save block, and also the text of one: no fuzzer would find the integrity value by itself.
class SaveTarget : public FuzzTarget {
public:
    SaveTarget() {
        _game.with_play_games = true;
        _game.StartAsReturningPlayer();
    }

    void Feed(const std::string& input) override {
        Bytes block(input.begin(), input.end());
        Load(_game.Save(), block);

        // The value is computed once, over the input alone, before the loop starts to append to
        // the block.
        for (const std::uint8_t byte : knSave::_ComputeIntegrityValue(block))
            block.push_back(byte);
        // Clears what the first load may have left, so that the second starts from an empty save.
        _game.Save()._Reset();
        Load(_game.Save(), block);
        UseAndSave(_game.Save());
        _game.Shell().TakeMessages();
        _game.Log().Clear();
    }

private:
    GameDriver _game;
};

class LegacySaveTarget : public FuzzTarget {
public:
    LegacySaveTarget() {
        _game.StartAsReturningPlayer();
        _importer.emplace();
    }

    void Feed(const std::string& input) override {
        Bytes bytes(input.begin(), input.end());
        knSaveRWWrapperVector transport(bytes);
        _game.Save()._Reset();
        // Unlike in SaveTarget, a refused input ends here, and only an imported save is played on.
        if (_importer->Load(_game.Save(), transport))
            UseAndSave(_game.Save());
        _game.Log().Clear();
    }

private:
    GameDriver _game;
    // Optional so that it can be made after the game has started; declared after the game, it is
    // also destroyed before it.
    std::optional<LegacySaveGame> _importer;
};

} // namespace

// Outside the unnamed namespace, because the table in GetKinds needs to link to it.
std::unique_ptr<FuzzTarget> MakeSaveTarget() {
    return std::make_unique<SaveTarget>();
}

std::unique_ptr<FuzzTarget> MakeLegacySaveTarget() {
    return std::make_unique<LegacySaveTarget>();
}
