#pragma once

#include "framework/core/knGame.h"
#include "game/model/Achievements.h"
#include "game/model/Ads.h"
#include "game/model/Background.h"
#include "game/model/Config.h"
#include "game/model/GameModeId.h"
#include "game/model/LoadingAnimation.h"
#include "game/model/Packs.h"
#include "game/model/SaveDataPage.h"
#include "game/model/Sounds.h"

#include <memory>
#include <string>
#include <vector>

class Debug;
class SaveData;

/// The application object. It gives `knGame` what is particular to this game: its managers, the contents to load at
/// start-up, the two screens, and the moments at which the save is written.
class Brox : public knGame {
public:
    /// `args` are the launch switches, or null.
    explicit Brox(const char* args = nullptr);
    /// With another configuration server than the deployment's.
    Brox(const char* args, std::string configEndpoint);
    ~Brox() override;

    void Init() override;
    void Update(float dt) override;
    knGameMode* CreateGameMode(int id) override;
    bool UICallback(const std::string& message, knUIType type) override;

    std::string GetAndroidPackage() const override;
    std::string GetGameShortName() const override { return "gzk"; }
    std::string GetGameNameLocId() const override { return "store_gamename"; }

    /// The file of the title picture, in the language that was current at the first call.
    static std::string GetLocalizedTitleImage();

    /// Tells the analytics whether this save has known the instant app.
    static void UpdateInstantProperty();

protected:
    void onEnterBackground() override;

private:
    /// Begins to decode the two large pictures, so that the loading finds them ready when their turn comes.
    static void _ReadAhead();
    std::vector<knContent*> _CreateStartupContents();
    template <class Content, class... Args>
    knContent* _MakeContent(Args&&... args);
    void _AddLocReplacements();
    void _ComputeLocalizedTitleImage();

    std::unique_ptr<Debug> _debug;
    std::string _title_image;
    Background _background;
    Packs _packs;
    std::unique_ptr<SaveData> _save_data;
    LoadingAnimation _loading_indicator;
    Sounds _sounds;
    Config _config;
    Ads _ads;
    Achievements _achievements;
    SaveDataPage _save_data_page;
    std::vector<std::unique_ptr<knContent>> _startup_contents;
};
