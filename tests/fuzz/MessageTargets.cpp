#include "framework/core/knGenerics.h"
#include "framework/services/knCloudSave.h"
#include "framework/ui/knUI.h"
#include "game/model/Config.h"
#include "game/model/SaveGameContent.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Knz.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

/// The input is the body of the server's answer, and also the text inside one.
class ConfigAnswerTarget : public FuzzTarget {
public:
    ConfigAnswerTarget() {
        _game.config_endpoint = _server.Url();
        _game.StartAsReturningPlayer();
        _game->FinishRequests();
    }

    void Feed(const std::string& input) override {
        _Download(input);
        _Download(PackKnz(input));
        _game.Log().Clear();
    }

private:
    static constexpr int HTTP_OK = 200;

    void _Download(const std::string& body) {
        {
            const std::scoped_lock lock(_mutex);
            _body = body;
        }
        Config::Get->DEBUG_ForceDownload();
        _game->FinishRequests();
        _game->Step(1);
        EXPECT_GE(Config::Get->Time(), 0);
    }

    std::string _Answer() {
        const std::scoped_lock lock(_mutex);
        return LoopbackServer::Answer(HTTP_OK, _body);
    }

    std::mutex _mutex;
    std::string _body;
    LoopbackServer _server{[this](const std::string&) { return _Answer(); }};
    GameDriver _game;
};

/// A line of the input is a message: its name and its texts, with tabs between. An empty one lets a second pass. The
/// cloud popup is open, to show the errors that the messages bring.
class ShellMessagesTarget : public FuzzTarget {
public:
    ShellMessagesTarget() {
        _game.with_play_games = true;
        _game.StartAsReturningPlayer();
        knUI::UICallback("settings:opencs", knUIType::Silent);
    }

    void Feed(const std::string& input) override {
        // The game asks for the cloud's copies only once, at start-up.
        knCloudSave::Get->LoadFromCloud(
            [](const knCloudBlocks& copies, bool) { SaveGameContent::UseMostPlayedSave(copies); });
        for (const std::string& line : knGenerics::SplitEachLine(input)) {
            const knGame::Texts fields = knGenerics::SplitWithDelim(line, '\t');
            if (line.empty())
                _game->Step(1);
            else
                knGame::CallFromPlatform(fields.front(), knGame::Texts(fields.begin() + 1, fields.end()));
        }
        _game.Advance(2);
        knUI::UICallback("caui_error:ok", knUIType::Silent);
        _game.Shell().TakeMessages();
        _game.Log().Clear();
    }

private:
    GameDriver _game;
};

} // namespace

std::unique_ptr<FuzzTarget> MakeConfigAnswerTarget() {
    return std::make_unique<ConfigAnswerTarget>();
}

std::unique_ptr<FuzzTarget> MakeShellMessagesTarget() {
    return std::make_unique<ShellMessagesTarget>();
}
