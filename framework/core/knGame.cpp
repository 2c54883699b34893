#include "framework/core/knGame.h"

#include "engine/render/Renderer.h"
#include "engine/system/Director.h"
#include "engine/system/Scheduler.h"
#include "engine/system/View.h"
#include "framework/core/knAudio.h"
#include "framework/core/knGameMode.h"
#include "framework/core/knGenerics.h"
#include "framework/core/knMath.h"
#include "framework/core/knProfiler.h"

#include <algorithm>
#include <cctype>
#include <charconv>

using namespace engine;

namespace {

/// Longer than any version the project will give itself, and short enough to show on one line.
constexpr std::size_t MAX_VERSION_SIZE = 32;

/// A version such as "1.0.0" or "1.2.0-beta"; anything else is a damaged file, whose bytes no font could show.
bool IsVersionText(const std::string& text) {
    return !text.empty() && text.size() <= MAX_VERSION_SIZE && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
    });
}

constexpr Size INITIAL_RESOLUTION{500, 720};
constexpr int UNREADABLE_SIDE = 100;

constexpr float FRAME_INTERVAL = 1.0f / 60;
constexpr int FRAME_STEP_PRIORITY = -1;

/// How much of the frame rate shown is owed to the latest frame.
constexpr float FRAME_TIME_BLEND = 0.05f;

constexpr float LARGEST_SD_SIDE = 1280;
constexpr int HD_TEXTURE_SIZE = 4096;

/// Reads a decimal integer as "%d" would, white space and sign first, and leaves `text` after it. The switches come
/// from whoever starts the program, so a number too large for an int counts as unreadable.
std::optional<int> ReadInteger(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool plus = text.starts_with('+');
    if (plus && text.substr(1).starts_with('-'))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + (plus ? 1 : 0), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

} // namespace

Size knGame::DefaultResolutionSize = INITIAL_RESOLUTION;

knGame::knGame(const char* switches) : knSingleton(this) {
    if (switches)
        _ReadSwitches(switches);
}

knGame::~knGame() {
    // Managers that are still listed but not ours were members of the derived class, and are gone.
    _managers.clear();
    if (_scene) {
        for (const auto& manager : _library_managers)
            _managers.push_back(manager.get());
        knGame::Term();
    }

    // Nodes of the last frame may still need a manager when they die, and a manager those that were made before it.
    if (!_library_managers.empty())
        pool::drain();
    while (!_library_managers.empty())
        _library_managers.pop_back();

    if (_host_search_paths)
        files::setSearchPaths(*_host_search_paths);
    if (Get == this)
        _ResetStatics();
}

void knGame::_ReadSwitches(std::string_view switches) {
    constexpr std::string_view RESOLUTION = "-r";
    if (const std::size_t at = switches.find(RESOLUTION); at != std::string_view::npos) {
        const std::string_view rest = switches.substr(at + RESOLUTION.size());
        std::string_view size = rest.substr(0, rest.find(' '));
        int width = UNREADABLE_SIDE;
        int height = UNREADABLE_SIDE;
        if (const std::optional<int> readWidth = ReadInteger(size)) {
            width = *readWidth;
            if (size.starts_with('x')) {
                size.remove_prefix(1);
                height = ReadInteger(size).value_or(UNREADABLE_SIDE);
            }
        }
        DefaultResolutionSize = {static_cast<float>(width), static_cast<float>(height)};
    }
    if (switches.find("-instant") != std::string_view::npos)
        _googleplay_instant = true;
}

void knGame::_ResetStatics() {
    DefaultResolutionSize = INITIAL_RESOLUTION;
    _cache_dir.Set({});
    _version_name.Set({});
    _googleplay_instant = false;
    _notification_origin.clear();
    _notification_origin_delay = 0;
}

bool knGame::onLaunch() {
    if (!_SetUpView())
        return false;
    _SetUpSearchPaths();
    Init();

    Director& director = Director::get();
    _frame_step = director.getScheduler().everyFrame([this](float dt) { Update(dt); }, FRAME_STEP_PRIORITY);
    director.runScene(_scene);
    return true;
}

bool knGame::_SetUpView() {
    Director& director = Director::get();
    if (!director.getView()) {
        std::unique_ptr<View> view = View::create("knGame", DefaultResolutionSize);
        if (!view)
            return false;
        director.setView(std::move(view));
    }
    director.setFrameInterval(FRAME_INTERVAL);

    const Size frame = director.getView()->getFrameSize();
    director.getView()->setDesignSize(frame);
    _high_definition = std::max(frame.width, frame.height) > LARGEST_SD_SIDE && !_googleplay_instant &&
                       director.getRenderer().getMaxTextureSize() >= HD_TEXTURE_SIZE;
    return true;
}

void knGame::_SetUpSearchPaths() {
    std::vector<std::string> paths = files::getSearchPaths();
    _host_search_paths = paths;

    const std::string root = paths.empty() ? std::string() : paths.front();
    paths.insert(paths.begin(), root + "sd/");
    if (_high_definition)
        paths.insert(paths.begin(), root + "hd/");
    files::setSearchPaths(std::move(paths));
}

void knGame::onEnterBackground() {
    Director::get().stopAnimation();
    if (knAudio::Get)
        knAudio::Get->OnEnterBackground();
}

void knGame::onEnterForeground() {
    Director::get().startAnimation();
    if (knAudio::Get)
        knAudio::Get->OnEnterForeground();
}

void knGame::onScreenSizeChanged(int width, int height) {
    if (View* view = Director::get().getView())
        view->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

void knGame::Init() {
    _main_thread = std::this_thread::get_id();
    _loc.SetLanguage(knLoc::GetSystemLanguage());
    _scene = Node::create();

    _CreateLibraryManagers();
    for (std::size_t i = 0; i < _managers.size(); ++i)
        _managers[i]->Install();

    if (!knGenerics::LoadFile("version", _version, knFileFormat::Plain) || !IsVersionText(_version)) {
        knLog::Error("could not load version");
        _version.clear();
    }
}

void knGame::Term() {
    if (!_scene)
        return;
    _frame_step.reset();
    _RemoveGameMode();
    _ClosePopups();

    // The scene is forgotten last, because the managers take their nodes off it.
    for (std::size_t i = _managers.size(); i-- > 0;)
        _managers[i]->Uninstall();
    _managers.clear();
    _scene->removeAllChildren();
    _scene = nullptr;
    _DestroyGraphics();
}

void knGame::Quit() {
    // The game mode stores its level in progress on the way to the background, and is about to go.
    enterBackground();
    _RemoveGameMode();
    Director::get().end();
}

void knGame::AddManager(knManager* manager, bool front) {
    if (manager)
        _managers.insert(front ? _managers.begin() : _managers.end(), manager);
    else
        knLog::Error("invalid manager");
}

void knGame::Update(float dt) {
    // Whatever comes after a fault that ends the program could only build on what is missing.
    if (Director::get().hasFailed())
        return;
    _frame_time = _frame_time > 0 ? knMath::InterpF(FRAME_TIME_BLEND, _frame_time, dt) : dt;
    knProfiler::Get->Start(knProfiler::ID_ALL);

    _UpdateSwitch(dt);
    for (std::size_t i = 0; i < _managers.size(); ++i)
        knProfiler::UpdateTimed(_managers[i], dt);
    _UpdateGameMode(dt);
    for (std::size_t i = 0; i < _managers.size(); ++i)
        _managers[i]->PostUpdate(dt);
    _UpdateNotificationOrigin(dt);

    knProfiler::Get->End(knProfiler::ID_ALL);
    knProfiler::Get->EndFrame();
}

void knGame::_UpdateGameMode(float dt) {
    const Ref<knGameMode> gameMode = _game_mode;
    if (!gameMode || !gameMode->IsInstalled())
        return;
    knProfiler::Get->Start(gameMode);
    gameMode->Update(dt);
    knProfiler::Get->End(gameMode);
}

bool knGame::UICallback(const std::string& message, knUIType) {
    const Ref<knGameMode> gameMode = _game_mode;
    return gameMode && !message.empty() && gameMode->UICallback(message);
}

void knGame::RunOnMainThread(std::function<void()> function) {
    if (Director::exists())
        Director::get().getScheduler().post(std::move(function));
}
