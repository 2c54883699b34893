#pragma once

#include "engine/system/Application.h"
#include "engine/system/Geometry.h"
#include "engine/system/Ref.h"
#include "engine/system/Subscription.h"
#include "framework/core/knContentLoader.h"
#include "framework/core/knContents.h"
#include "framework/core/knLoc.h"
#include "framework/core/knSharedText.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace engine {
class Node;
}

class knGameMode;
class knLoadingAnimation;
class knManager;
enum class knUIType;

/// Base of the application object. It drives the global managers every frame, owns the scene and the one game mode on
/// it, switches game modes behind a loading animation, and is the native end of the bridge to the shell.
///
/// A derived class whose members are managers, or are used by its game modes, calls Term in its destructor: its
/// members are gone by the time that this one's runs.
class knGame : public engine::Application, public knSingleton<knGame> {
public:
    using Texts = std::vector<std::string>;

    static constexpr int NO_GAME_MODE = -1;
    static constexpr int UNNUMBERED_GAME_MODE = -2;
    static constexpr int GAME_MODE_TAG = 103;

    /// The size of the window, where there is one. The launch switch "-rWIDTHxHEIGHT" changes it.
    static engine::Size DefaultResolutionSize;

    // What the shell has told us. The first three are set on its thread. All are reset when the application goes.
    static inline knSharedText _cache_dir;
    static inline knSharedText _version_name;
    static inline std::atomic<bool> _googleplay_instant = false;
    static inline std::string _notification_origin;
    static inline float _notification_origin_delay = 0;

    /// `switches` is the text of the launch switches, if any.
    explicit knGame(const char* switches = nullptr);
    ~knGame() override;

    bool onLaunch() override;
    void onScreenSizeChanged(int width, int height) override;

    /// Makes the library's managers, behind those added so far, and installs them all.
    virtual void Init();

    /// Ends the frame step, empties the scene and uninstalls the managers, last first. A second call does nothing.
    virtual void Term();

    virtual void Update(float dt);

    /// Makes the game mode of that id with engine::make; null when there is none.
    virtual knGameMode* CreateGameMode(int /*id*/) { return nullptr; }

    /// Hands a UI message to the game mode and tells whether it was handled.
    virtual bool UICallback(const std::string& message, knUIType type);

    virtual std::string GetAndroidPackage() const = 0;
    virtual std::string GetGameShortName() const = 0;
    virtual std::string GetGameNameLocId() const = 0;
    virtual std::string GetTitleBarName() const { return "Kanvor Games"; }
    std::string GetGameNameLocalized() const { return _loc.GetText(GetGameNameLocId()); }
    static std::string GetPlatformShortName() { return "ttk"; }

    /// The manager stays the caller's.
    void AddManager(knManager* manager, bool front = false);
    const std::vector<knManager*>& GetManagers() const { return _managers; }

    /// The animation stays the caller's.
    void SetLoadingAnimation(knLoadingAnimation* animation) { _loading_animation = animation; }

    /// Asks for a switch, which starts in the next frame in which nothing is loading. The current id rebuilds the
    /// current game mode. The contents are what the new game mode needs; they stay the caller's.
    void SetGameModeId(int id);
    void SetGameModeId(int id, const knContentLoader::List& contents);

    /// The same for a game mode that CreateGameMode does not know, such as a test screen.
    void SetUnnumberedGameMode(std::function<knGameMode*()> create);

    int GetGameModeId() const { return _game_mode_id; }

    /// Null while contents load.
    knGameMode* GetGameMode() const { return _game_mode; }

    /// Whether a switch is under way or has been asked for.
    bool IsSwitchingGameMode() const { return _loader.IsBusy() || _requested_id != _game_mode_id; }

    /// Goes to the background, so that everything is saved, then removes the game mode and ends the frame loop.
    void Quit();
    static bool CanQuit() { return true; }

    /// Null before Init and after Term.
    engine::Node* GetScene() const { return _scene; }
    knLoc& GetLoc() { return _loc; }
    const knContentLoader& GetContentLoader() const { return _loader; }

    /// The text of the file "version".
    const std::string& GetVersion() const { return _version; }
    bool IsHD() const { return _high_definition; }

    /// Smoothed over the latest frames.
    float GetFPS() const { return _frame_time > 0 ? 1 / _frame_time : 0; }

    /// What the log store stamps its lines with.
    int GetLogStamp() const { return _log_stamp; }

    /// Queues the function, also when called on the main thread. Safe on any thread for as long as the Director lives.
    static void RunOnMainThread(std::function<void()> function);
    bool IsOnMainThread() const { return std::this_thread::get_id() == _main_thread; }

    /// Sends a message to the shell; without one, nowhere. Texts in braces are always a list.
    static void CallToPlatform(const std::string& channel, const std::string& text);
    static void CallToPlatform(const std::string& channel, const Texts& texts);
    static void CallToPlatform(const std::string& channel, std::initializer_list<std::string> texts);
    static void CallToPlatform(const std::string& channel, const Texts& first, const Texts& second, const Texts& third);

    /// The entry of every message from the shell, on any thread. All but those that only store a value are queued.
    static void CallFromPlatform(const std::string& name, const Texts& texts);

    /// Passes `first`, and those of the others that are not empty.
    static void CallFromPlatform(const std::string& name, const std::string& first, const std::string& second,
                                 const std::string& third, const std::string& fourth);

protected:
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    static void _ReadSwitches(std::string_view switches);
    static void _ResetStatics();
    static void _Dispatch(const std::string& name, const Texts& texts);

    bool _SetUpView();
    void _SetUpSearchPaths();
    void _CreateLibraryManagers();
    void _DestroyGraphics();
    static void _ClosePopups();
    void _UpdateGameMode(float dt);
    static void _UpdateNotificationOrigin(float dt);

    void _UpdateSwitch(float dt);
    void _StartSwitch();
    void _FinishSwitch();
    void _RemoveGameMode();

    std::vector<knManager*> _managers;
    std::vector<std::unique_ptr<knManager>> _library_managers;

    knContents _contents;
    knContentLoader _loader;
    /// What the next switch unloads, and what it loads.
    knContentLoader::List _current_contents;
    knContentLoader::List _next_contents;
    knLoadingAnimation* _loading_animation = nullptr;
    knLoc _loc;

    engine::Ref<engine::Node> _scene;
    engine::Ref<knGameMode> _game_mode;
    int _game_mode_id = NO_GAME_MODE;
    int _requested_id = NO_GAME_MODE;
    std::function<knGameMode*()> _create_unnumbered;
    engine::Subscription _frame_step;

    std::optional<std::vector<std::string>> _host_search_paths;
    std::string _version;
    bool _high_definition = false;
    std::thread::id _main_thread;
    float _frame_time = 0;
    int _log_stamp = 0;
};

/// Runs `function` after `delay` seconds of the scene's time, or at once when that is not above 0.
void _Reply(float delay, std::function<void()> function);

/// Simulates a message from the shell at the moment when _Reply would run. The list ends before an empty `second`;
/// an empty `third` or `fourth` is left out.
void _ReplyComplex(float delay, const std::string& name, const std::string& first, const std::string& second = {},
                   const std::string& third = {}, const std::string& fourth = {});
