#pragma once

#include <memory>
#include <span>
#include <string>

/// Hands bytes from outside to one of the game's readers, and then uses what it has read as the game would. The reader
/// may report what it likes, but must not crash, hang or break a promise. libFuzzer makes up the bytes (scripts/fuzz);
/// the ordinary tests take them from the folder of the target's name in corpus/.
class FuzzTarget {
public:
    struct Kind {
        std::string name;
        /// Starts the application that the reader needs, so there can be only one target at a time.
        std::unique_ptr<FuzzTarget> (*make)();
    };

    virtual ~FuzzTarget() = default;

    static std::span<const Kind> GetKinds();

    virtual void Feed(const std::string& input) = 0;
};

std::unique_ptr<FuzzTarget> MakeSaveTarget();
std::unique_ptr<FuzzTarget> MakeLegacySaveTarget();
std::unique_ptr<FuzzTarget> MakePackFileTarget();
std::unique_ptr<FuzzTarget> MakeTextTableTarget();
std::unique_ptr<FuzzTarget> MakeMarkupTarget();
std::unique_ptr<FuzzTarget> MakePictureTarget();
std::unique_ptr<FuzzTarget> MakeConfigAnswerTarget();
std::unique_ptr<FuzzTarget> MakeShellMessagesTarget();
