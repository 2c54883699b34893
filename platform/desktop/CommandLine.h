#pragma once

#include <string>
#include <vector>

/// What the player asked of the program on its command line, checked before anything is opened.
struct CommandLine {
    enum class Action {
        Run,
        PrintHelp,
        PrintVersion,
        Refuse,
    };

    /// The name by which the player starts the program, as the usage text gives it.
    static constexpr const char* NAME = "brox";

    /// `arguments` leave out the program's path.
    static CommandLine Read(const std::vector<std::string>& arguments);

    Action action = Action::Run;
    /// For Run: the application object's switch text, which finds the size directly behind "-r".
    std::string switches;
    /// For Refuse: one line that names what was wrong.
    std::string problem;
};
