#include "tests/support/DamagedData.h"

#include "engine/system/Director.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/Packs.h"
#include "game/play/GMGame.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// What a player gets with that file damaged: the game plays on without it, or it ends at once, leaving the save as it
/// was.
enum class Outcome { PlaysOn, GivesUp };

struct DataFile {
    const char* path;
    Outcome outcome;
    /// Errors that come with the file's own and do not name it, each as it begins.
    std::vector<std::string> companions = {};
    /// Read only when there is no save yet.
    bool new_player = false;
};

/// Every file that a start in English on the default screen reads, seen by tracing the executable; but for the window's
/// icon, which only the desktop host reads, and the executable's own journeys damage.
const DataFile FILES[] = {
    {"levels/classic.packs.knz", Outcome::PlaysOn, {"Could not load levels/classic", "could not load pack"}},
    {"levels/daily.packs.knz", Outcome::PlaysOn, {"Could not load levels/daily", "could not load pack"}},
    {"levels/legacy.mapping.knz", Outcome::PlaysOn, {"could not load legacy file"}, true},
    {"loc/loc.csv", Outcome::GivesUp},
    {"sd/1.plist", Outcome::GivesUp},
    {"sd/1.png", Outcome::GivesUp},
    {"sd/bg.png", Outcome::PlaysOn},
    {"sd/blank.png", Outcome::PlaysOn},
    {"sd/fonts/eu.fnt", Outcome::GivesUp},
    {"sd/fonts/eu_0.png", Outcome::GivesUp},
    {"sd/fonts/numbers_grid.fnt", Outcome::GivesUp},
    {"sd/fonts/numbers_grid_0.png", Outcome::GivesUp},
    {"sd/fonts/numbers_levels.fnt", Outcome::GivesUp},
    {"sd/fonts/numbers_levels_0.png", Outcome::GivesUp},
    {"sd/title_en.png", Outcome::PlaysOn, {"didn't find any title"}},
    {"sounds/btn_advance.ogg", Outcome::PlaysOn},
    {"sounds/btn_back.ogg", Outcome::PlaysOn},
    {"sounds/btn_normal.ogg", Outcome::PlaysOn},
    {"sounds/eol.ogg", Outcome::PlaysOn},
    {"sounds/eol_letter.ogg", Outcome::PlaysOn},
    {"sounds/glazik_switch.ogg", Outcome::PlaysOn},
    {"sounds/hint.ogg", Outcome::PlaysOn},
    {"sounds/open_popup.ogg", Outcome::PlaysOn},
    {"version", Outcome::PlaysOn},
};

/// Loading, a level and the way back take a few hundred frames; a start that takes this many is stuck.
constexpr int MAX_FRAMES = 1200;

std::map<fs::path, std::string> ReadFolder(const std::string& folder) {
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

class DamagedDataTest : public testing::TestWithParam<std::tuple<DataFile, Damage>> {
protected:
    const DataFile& File() const { return std::get<0>(GetParam()); }

    /// Which names an error may carry: the file's own, within the data folder or from its picture folder on.
    bool NamesTheFile(const std::string& error) const {
        const std::string path = File().path;
        const std::string withinPictures = path.starts_with("sd/") ? path.substr(3) : path;
        return error.find(withinPictures) != std::string::npos ||
               std::ranges::any_of(File().companions,
                                   [&](const std::string& companion) { return error.starts_with(companion); });
    }

    /// On the main menu, into the first level there is and back by its menu, so every screen that these files serve
    /// is built.
    void PlayALevelAndGoBack() {
        Packs& packs = *Packs::Get;
        const Pack* pack = packs.GetNbClassicPacks() > 0 ? packs.GetClassicPack(0) : nullptr;
        if (!pack && !packs.GetDailyPacks(0).empty())
            pack = packs.GetDailyPacks(0).front();
        ASSERT_NE(pack, nullptr) << "no pack to play";
        game.OpenLevel(pack->GetId(), 0);
        game.WaitUntilPlaying();
        game.Tap("button_submenu");
        game.AdvanceSeconds(0.5f);
        game.Tap("submenu:back_to_menu");
        game.FinishLoading();
        EXPECT_NE(GMMainMenu::Get, nullptr);
    }

    GameDriver game;
};

TEST_P(DamagedDataTest, EitherPlaysOnOrEndsAtOnceWithTheSaveUntouched) {
    const auto& [file, damage] = GetParam();
    if (!file.new_player) {
        game.StartAsReturningPlayer();
        game.Stop();
    }
    const auto saves = ReadFolder(game.SaveFolder().Path());

    const TempFolder data;
    MakeDamagedData(data.Path(), file.path, damage);
    game.GetDevice().data_folder = data.Path();
    game.Launch();
    const engine::Director& director = game->GetDirector();
    ASSERT_TRUE(
        game->AdvanceUntil([&] { return director.hasFailed() || !knGame::Get->IsSwitchingGameMode(); }, MAX_FRAMES))
        << "neither loaded nor gave up";

    const std::vector<std::string> errors = game.Log().TakeErrors();
    if (director.hasFailed()) {
        EXPECT_EQ(file.outcome, Outcome::GivesUp) << testing::PrintToString(errors);
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_THAT(errors.front(), HasSubstr(fs::path(file.path).filename().string()));
        game.Kill();
        EXPECT_EQ(ReadFolder(game.SaveFolder().Path()), saves);
        return;
    }

    EXPECT_EQ(file.outcome, Outcome::PlaysOn) << testing::PrintToString(errors);
    PlayALevelAndGoBack();
    std::vector<std::string> all = errors;
    std::ranges::copy(game.Log().TakeErrors(), std::back_inserter(all));
    for (const std::string& error : all)
        EXPECT_TRUE(NamesTheFile(error)) << error;
    EXPECT_FALSE(game->GetDirector().hasFailed());
}

INSTANTIATE_TEST_SUITE_P(, DamagedDataTest, testing::Combine(testing::ValuesIn(FILES), testing::ValuesIn(DAMAGES)),
                         [](const testing::TestParamInfo<DamagedDataTest::ParamType>& param) {
                             std::string name = std::get<0>(param.param).path;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name + "_" + NameOf(std::get<1>(param.param));
                         });

} // namespace
