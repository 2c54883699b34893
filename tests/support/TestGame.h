#pragma once

#include "framework/core/knGame.h"
#include "framework/core/knGameMode.h"
#include "framework/ui/knUIType.h"

/// A blank screen that answers every UI message as it is told to.
class TestGameMode : public knGameMode {
public:
    bool handles_messages = true;

    bool UICallback(const std::string&) override { return handles_messages; }
};

/// The least that is an application object: every id above 0 is a TestGameMode, and UI messages are recorded.
class TestGame : public knGame {
public:
    struct UIMessage {
        std::string text;
        knUIType type;

        bool operator==(const UIMessage&) const = default;
    };

    static constexpr int FIRST_MODE = 1;

    using knGame::knGame;

    /// Every message that reached the application object, the empty one of an opening popup included.
    std::vector<UIMessage> ui_messages;

    /// Takes the recorded messages and returns the texts of those that have one.
    Texts TakeUITexts();

    /// Makes a content that lives as long as the application.
    template <class Content, class... Arguments>
    Content* AddContent(Arguments&&... arguments) {
        auto content = std::make_unique<Content>(std::forward<Arguments>(arguments)...);
        return static_cast<Content*>(_owned_contents.emplace_back(std::move(content)).get());
    }

    knGameMode* CreateGameMode(int id) override;
    bool UICallback(const std::string& message, knUIType type) override;
    std::string GetAndroidPackage() const override { return "com.example.test"; }
    std::string GetGameShortName() const override { return "tst"; }
    std::string GetGameNameLocId() const override { return "store_gamename"; }

private:
    std::vector<std::unique_ptr<knContent>> _owned_contents;
};
