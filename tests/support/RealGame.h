#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/GameDriver.h"
#include "tests/support/VirtualDisplay.h"

#include <filesystem>
#include <map>
#include <optional>

/// Plays the built executable as a player would: with a home folder, in a window, by mouse.
///
/// Nothing can be asked of another process, so a twin of the game runs in this one and makes every move too. The twin
/// knows where things are and what they will look like, and the real game has got as far when its window shows the
/// same.
class RealGame {
public:
    /// The next launch runs this.
    std::string executable = Paths::Build() + "brox";
    /// Words before the executable: a program that starts it, as another user for instance.
    ChildProcess::Words starter;

    GameDriver twin;

    /// Starts the executable with the player's home and none of the tester's own display, sound or language. The
    /// variables, each "NAME=value", give it what it is to have in their place.
    std::unique_ptr<ChildProcess> Launch(const ChildProcess::Words& variables,
                                         const ChildProcess::Words& arguments = {}) const;
    std::unique_ptr<ChildProcess> LaunchInWindow() { return Launch({Display().Variable()}); }
    /// Launches without a window, and returns once the game has read the save, which it writes at the earliest when it
    /// is told to leave.
    std::unique_ptr<ChildProcess> LaunchUntilSaveRead() const;

    /// Has the next launches run as a plain user who owns the home folder, when the tests run as root, who would pass
    /// every check of the permissions.
    void PlayAsOrdinaryUser();

    /// Started at the first call.
    VirtualDisplay& Display();
    /// The next call to Display starts another.
    void ForgetDisplay() { _display.reset(); }

    // Saves

    /// The player's save folder.
    std::string SaveFolder() const;

    /// What lies in the save folder, file by file; nothing for an entry that can't be read as a file. The lock file is
    /// left out, as the first start in a folder leaves it there for good, also a start that gives up.
    std::map<std::filesystem::path, std::optional<engine::Bytes>> ReadSaveFolder() const;

    /// Has the twin save, and gives the player that save.
    void TakeSaveFromTwin();

    /// Ends the twin, and gives its next launch the files that the player has now.
    void GiveSaveToTwin();

    /// Gives the player the twin's progress of a returning player as the newest copy, and a single level of another
    /// pack as the copy before it.
    void TakeSaveAndAnOlderCopy();

    /// Gives the twin the player's files, and expects it to find the returning player's progress all there, with the
    /// real game's runs since the last time that the twin took or was given the save counted: `runs` of them.
    void ExpectProgressKept(int runs = 1);

    /// The words of a tracer that makes the first call of `calls` on the save file `name` fail with `error` in each
    /// thread, and no other call anywhere. `options` go first: "-p" and the game's id join a game that runs.
    ChildProcess::Words FailingFirstCall(const std::string& name, const std::string& calls, const std::string& error,
                                         const ChildProcess::Words& options) const;

    // Moves, made in both

    void Click(std::string_view path);
    void DragCells(Coords from, Coords to);

    /// Lets the twin's animations end, and returns a test of whether the window shows that node as the twin does.
    std::function<bool()> Shows(std::string_view path);
    std::function<bool()> ShowsBoard();

private:
    std::function<bool()> _Shows(const std::function<engine::Rect()>& part);

    /// The runs that the save counted when the twin last had it, less the twin's own, which is never saved.
    int _runs = 0;
    TempFolder _home;
    std::optional<VirtualDisplay> _display;
};
