#pragma once

#include "tests/support/RealGame.h"

#include <gmock/gmock.h>

#include <sstream>

/// A journey of the built executable: the player's game, its twin, and the checks that each such journey makes.
class RealGameTest : public testing::Test {
protected:
    /// Gives up at once when the game has ended, and tells what it said.
    testing::AssertionResult Sees(const std::function<bool()>& shown) {
        if (WaitUntil([&] { return game->HasEnded() || shown(); }) && !game->HasEnded())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the game " << (game->HasEnded() ? "has ended" : "is elsewhere") << '\n'
                                           << game->Errors();
    }

    void ExpectCleanExit() {
        EXPECT_EQ(game->Wait(), 0) << game->Errors();
        EXPECT_THAT(game->Errors(), testing::Not(testing::HasSubstr("Error")));
    }

    /// The lines of what the game said that are errors.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        std::istringstream lines(game->Errors());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Error") != std::string::npos)
                errors.push_back(line);
        }
        return errors;
    }

    RealGame real;
    GameDriver& twin = real.twin;
    std::unique_ptr<ChildProcess> game;
};
