#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/services/knAchievementsData.h"

#include <functional>

/// Reports achievements to Play Games. Once it has both its table and a connection it fetches what the player has
/// already earned. When one is earned is for the game to decide.
class knAchievements : public knManager, public knSingleton<knAchievements> {
public:
    knAchievements() : knSingleton(this) {}

    /// The table is borrowed, and null until it has loaded.
    void SetData(knAchievementsData* data);
    knAchievementsData* GetData() const { return _data; }

    /// Runs each time the platform has described every achievement.
    void SetLoadedCallback(std::function<void()> callback) { _loaded_callback = std::move(callback); }

    /// Neither sends anything that the platform is known to hold already.
    void Unlock(knAchievement& achievement);
    void SetSteps(knAchievement& achievement, int count);

    void OpenUI();

    bool IsConnected() const;
    bool IsSupported() const;

    /// The replies of the shell, passed on by knGPG.
    void Connected() { _LoadPlatformDataIfReady(); }
    void _AchievementDesc(const std::string& platformId, const std::string& kind, const std::string& value);
    void _PlatformDataLoaded();

private:
    knAchievement* _GetAchievementByPfId(const std::string& platformId) const;
    void _LoadPlatformDataIfReady();
    static void _CallGPG(const std::string& command, const std::string& a = {}, const std::string& b = {},
                         const std::string& c = {});

    knAchievementsData* _data = nullptr;
    std::function<void()> _loaded_callback;
};
