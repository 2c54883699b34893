/*
 * Runs the executable as a child process beside a twin, the same game driven inside the test. The
 * twin tells where things are and how they should look: Click and DragCells act on the display and
 * on the twin alike to keep them in step, and the checks compare the display with the twin's
 * picture. Saves pass between the two as whole folders, and _runs keeps the run count that the
 * next check starts from.
 */
#include "tests/support/RealGame.h"

#include "engine/system/Files.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/save/knScramble.h"
#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "platform/desktop/FolderLock.h"
#include "tests/support/FolderContents.h"
#include "tests/support/FolderWatch.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr float LONGEST_ANIMATION = 4;
constexpr uid_t NOBODY = 65534;

// Taken out of the child's environment, so that the desktop, folders and language of whoever runs
// the tests do not reach the game.
constexpr const char* SESSION_VARIABLES[] = {
    "DISPLAY",         "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME",
    "SDL_VIDEODRIVER", "LC_ALL",          "LC_MESSAGES",     "LANGUAGE",      "DBUS_SESSION_BUS_ADDRESS"};

// Clears the target first, so that no file survives that the source lacks. Without options,
// fs::copy takes the files of the folder itself and not those of its subfolders.
void Mirror(const std::string& from, const std::string& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(from, to);
}

const Node& Require(GameDriver& game, std::string_view path) {
    if (!game.IsShown(path))
        throw std::runtime_error("no \"" + std::string(path) + "\" in\n" + game.DescribeScene());
    return *game.Find(path);
}

} // namespace

std::unique_ptr<ChildProcess> RealGame::Launch(const ChildProcess::Words& variables,
                                               const ChildProcess::Words& arguments) const {
    // The order matters: env takes its removals first, then the settings, where the last one of a
    // name wins, so the caller's variables override those set here. The starter is a program that
    // runs the words after it, so it stands right before the executable.
    ChildProcess::Words command{"env"};
    for (const char* name : SESSION_VARIABLES)
        command.insert(command.end(), {"-u", name});
    command.insert(command.end(), {"HOME=" + _home.Path(), "LANG=en", "SDL_AUDIODRIVER=dummy"});
    // The graphics driver and D-Bus leave a little behind when a real window closes, and the driver is unloaded by
    // then, so its share cannot be named and excused. The game's own leaks are found by the tests that run it in
    // process.
    command.emplace_back("LSAN_OPTIONS=detect_leaks=0");
    command.insert(command.end(), variables.begin(), variables.end());
    command.insert(command.end(), starter.begin(), starter.end());
    command.push_back(executable);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(std::move(command));
}

std::unique_ptr<ChildProcess> RealGame::LaunchUntilSaveRead() const {
    // Watches before the launch, or the game could read the save unseen.
    const FolderWatch loading(SaveFolder(), IN_ACCESS);
    auto game = Launch({"SDL_VIDEODRIVER=offscreen"});
    EXPECT_TRUE(loading.WaitForEvents(1, *game)) << game->Errors();
    return game;
}

void RealGame::PlayAsOrdinaryUser() {
    // An ordinary user is already held to the permissions, and could not give files away.
    if (::geteuid() != 0)
        return;
    // lchown changes a link itself rather than its target. The walk leaves out the home folder,
    // which follows below. A failed assertion returns before the starter is set.
    for (const fs::path& entry : fs::recursive_directory_iterator(_home.Path()))
        ASSERT_EQ(::lchown(entry.c_str(), NOBODY, NOBODY), 0) << entry;
    ASSERT_EQ(::chown(_home.Path().c_str(), NOBODY, NOBODY), 0);
    starter = {"setpriv", "--reuid=" + std::to_string(NOBODY), "--regid=" + std::to_string(NOBODY), "--clear-groups"};
}

VirtualDisplay& RealGame::Display() {
    return _display ? *_display : _display.emplace(TestEngine::DEFAULT_SIZE);
}

std::string RealGame::SaveFolder() const {
    return _home.Path() + ".local/share/brox/";
}

std::map<fs::path, std::optional<Bytes>> RealGame::ReadSaveFolder() const {
    std::map<fs::path, std::optional<Bytes>> files = ReadFolder(SaveFolder());
    // The lock is no part of the save, so comparisons of the folder should not see it.
    files.erase(SaveFolder() + FolderLock::FILE_NAME);
    return files;
}

void RealGame::TakeSaveFromTwin() {
    twin->EnterBackground();
    twin->EnterForeground();
    Mirror(twin.SaveFolder().Path(), SaveFolder());
    _runs = twin.Save().nb_runs;
}

void RealGame::GiveSaveToTwin() {
    // The twin goes first, so that it cannot write into the folder while that is replaced. It has
    // to be launched again afterwards.
    twin.Kill();
    Mirror(SaveFolder(), twin.SaveFolder().Path());
}

void RealGame::ExpectProgressKept(int runs) {
    GiveSaveToTwin();
    twin.LaunchUntilSaveLoaded();
    EXPECT_EQ(twin.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
    // If _runs was 3 and the real game ran twice, its save says 5, and the twin's own launch makes
    // that 6. One is then taken off again, because the real game's folder still says 5.
    EXPECT_EQ(twin.Save().nb_runs, _runs + runs + 1) << "the real game's runs and the twin's";
    _runs = twin.Save().nb_runs - 1;
}

void RealGame::TakeSaveAndAnOlderCopy() {
    twin.StartAsReturningPlayer();
    TakeSaveFromTwin();
    // It holds a single completed level, so a test can tell which of the two saves was loaded.
    SaveData older;
    older.AddCompletedLevel(Packs::Get->GetPack("B"), 0);
    Bytes block;
    knSaveRWWrapperVector memory(block);
    knSave::Save(memory, older);
    knScramble(block);
    EXPECT_TRUE(files::write(SaveFolder() + "gzk2previous.sav", block));
}

ChildProcess::Words RealGame::FailingFirstCall(const std::string& name, const std::string& calls,
                                               const std::string& error, const ChildProcess::Words& options) const {
    // strace looks at calls on this one file, makes the first of them fail with the given error
    // and lets the later ones through.
    ChildProcess::Words words{"strace", "-f",
                              "-o",     "/dev/null",
                              "-P",     SaveFolder() + name,
                              "-e",     "trace=" + calls,
                              "-e",     "inject=" + calls + ":error=" + error + ":when=1"};
    // Options go right behind the program's name, since strace takes the first word that is no
    // option for the command to run.
    words.insert(words.begin() + 1, options.begin(), options.end());
    return words;
}

void RealGame::Click(std::string_view path) {
    // The place is looked up before the twin is tapped, as the tap may move the node or take it
    // away.
    Display().Click(TestEngine::CenterOf(Require(twin, path)));
    twin.Tap(path);
}

void RealGame::DragCells(Coords from, Coords to) {
    Display().Drag(twin.CellCenter(from), twin.CellCenter(to));
    twin.DragCells(from, to);
}

std::function<bool()> RealGame::Shows(std::string_view path) {
    return _Shows([&] {
        const Node& node = Require(twin, path);
        return Rect::fromCorners(node.convertToWorldSpace({}),
                                 node.convertToWorldSpace(node.getContentSize().at({1, 1})));
    });
}

std::function<bool()> RealGame::ShowsBoard() {
    return _Shows([&] {
        const Level& level = *twin.Play().GetLevel();
        const Vec2 first = twin.CellCenter({0, 0});
        const Vec2 last = twin.CellCenter({level.w - 1, level.h - 1});
        // The y values are put in order because rows may count up or down. The box runs between
        // the centres of the corner cells, so the outer halves of the edge cells are not compared.
        return Rect::fromCorners({first.x, std::min(first.y, last.y)}, {last.x, std::max(first.y, last.y)});
    });
}

// The part comes as a function because it must be measured after the animations have ended.
// Picture and box are taken once, here, so the check can be repeated while the display catches up,
// but it goes stale when the twin moves on. It refers to the display and must not outlive this
// object.
std::function<bool()> RealGame::_Shows(const std::function<Rect()>& part) {
    twin.AdvanceSeconds(LONGEST_ANIMATION);
    return [&display = Display(), picture = twin->Capture(), box = part()] { return display.Shows(picture, box); };
}
