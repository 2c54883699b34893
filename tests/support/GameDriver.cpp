/*
 * Launches the real game for a test and finds, describes and taps the nodes of its scene. Each
 * launch goes through _MakeGame, which renews the helpers the game runs with. Paths are resolved
 * by one recursive search of the scene, on which Find, IsShown and Tap all rest. To prepare a
 * player, the save is edited in one launch and then read by the next.
 */
#include "tests/support/GameDriver.h"

#include "engine/system/View.h"
#include "game/model/Brox.h"
#include "game/model/SaveData.h"
#include "tests/support/PlayGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// In drawing order, so the last is on top.
void CollectMatches(const Node& parent, std::string_view path, std::vector<Node*>& matches) {
    // A node is added before those below it. For "menu/play", a child named "menu" has "play"
    // looked for beneath it.
    for (Node* child : parent.getChildren()) {
        const std::string& name = child->getName();
        if (path == name)
            matches.push_back(child);
        else if (!name.empty() && path.starts_with(name + '/'))
            CollectMatches(*child, path.substr(name.size() + 1), matches);
        // The whole path is tried further down too, so unnamed or unrelated nodes may lie between
        // two names. A node can be collected twice this way, which does no harm as Find picks one.
        CollectMatches(*child, path, matches);
    }
}

// A hidden node is left out with everything below it. An unnamed one gets no line, and its
// children keep the indent of their parent.
void Describe(const Node& parent, const std::string& indent, std::string& text) {
    for (const Node* child : parent.getChildren()) {
        if (!child->isVisible())
            continue;
        const bool named = !child->getName().empty();
        if (named) {
            const Vec2 center = TestEngine::CenterOf(*child);
            text += knFormat("%s%s (%.0f, %.0f)\n", indent.c_str(), child->getName().c_str(), center.x, center.y);
        }
        Describe(*child, named ? indent + "  " : indent, text);
    }
}

} // namespace

// The lambda must not run during the base's construction, as the members that _MakeGame fills do
// not exist until later.
GameDriver::GameDriver() : AppDriver([this] { return _MakeGame(); }) {}

GameDriver::~GameDriver() {
    // Done here because this class's members are destroyed before the base's destructor runs.
    Kill();
}

void GameDriver::LaunchUntilSaveLoaded() {
    Launch();
    if (!Engine().AdvanceUntil([&] { return Save().nb_runs > 0; }))
        throw std::runtime_error("the save did not load");
}

// With 6, levels 0 to 5 are marked as completed. `edit` runs after that, so it can overrule them.
void GameDriver::StartAsReturningPlayer(int nbCompleted, const std::function<void(SaveData&)>& edit) {
    LaunchUntilSaveLoaded();
    for (int level = 0; level < nbCompleted; ++level)
        Save().AddCompletedLevel(Packs::Get->GetClassicPack(0), level);
    if (edit)
        edit(Save());
    Restart();
}

void GameDriver::Stop() {
    Engine().EnterBackground();
    Kill();
}

// Works on a copy, so the baked data stays whole. Each call starts from a new full copy, so the
// files left out by an earlier call are back.
void GameDriver::SetMissingFiles(const std::vector<std::string>& files) {
    const std::string& folder = _partial_data.emplace().Path();
    fs::copy(Paths::Data(), folder, fs::copy_options::recursive);
    // fs::remove answers false for a file that isn't there, so a misspelt name fails the test.
    for (const std::string& file : files)
        EXPECT_TRUE(fs::remove(folder + file)) << file << " is no data file";
    GetDevice().data_folder = folder;
}

Node* GameDriver::Find(std::string_view path) {
    std::vector<Node*> matches;
    CollectMatches(Engine().Scene(), path, matches);
    // Searched from the back, as the last match is drawn on top.
    const auto shown = std::find_if(matches.rbegin(), matches.rend(), [&](Node* node) { return _IsShown(*node); });
    if (shown != matches.rend())
        return *shown;
    return matches.empty() ? nullptr : matches.back();
}

bool GameDriver::IsShown(std::string_view path) {
    const Node* node = Find(path);
    return node && _IsShown(*node);
}

// A failed ASSERT only leaves this function; the test itself goes on after it.
void GameDriver::Tap(std::string_view path) {
    ASSERT_TRUE(IsShown(path)) << "no \"" << path << "\" to tap in\n" << DescribeScene();
    Engine().Tap(*Find(path));
}

std::string GameDriver::DescribeScene() {
    std::string text;
    Describe(Engine().Scene(), "", text);
    return text;
}

std::string GameDriver::Screenshot(const std::string& name) {
    std::string path = Paths::Build() + "screenshots/" + name + ".png";
    EXPECT_TRUE(Engine().SaveScreenshot(path)) << path;
    return path;
}

std::vector<std::string> GameDriver::TakeSounds() {
    std::vector<std::string> names;
    // A file such as "sounds/btn_advance.ogg" becomes "btn_advance".
    for (const std::string& file : Engine().TakePlayedEffects())
        names.push_back(fs::path(file).stem());
    return names;
}

// Needs a launched game; the cast throws std::bad_cast if it is of another type.
Brox& GameDriver::Game() {
    return dynamic_cast<Brox&>(*knGame::Get);
}

SaveData& GameDriver::Save() {
    return *SaveData::Main;
}

std::unique_ptr<knGame> GameDriver::_MakeGame() {
    _analytics.emplace();
    // Destroyed before the next is made, so that two never exist at once, and also when the new
    // launch wants none.
    _play_games.reset();
    if (with_play_games)
        _play_games = std::make_unique<PlayGames>();
    return std::make_unique<Brox>(switches.c_str(), config_endpoint);
}

// Being covered by another node doesn't count as hidden.
bool GameDriver::_IsShown(const Node& node) {
    const Rect frame{{}, Engine().GetDirector().getView()->getDesignSize()};
    return node.isVisibleWithAncestors() && frame.contains(TestEngine::CenterOf(node));
}
