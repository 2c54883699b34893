#pragma once

#include "engine/system/Color.h"
#include "engine/system/Ref.h"

#include <memory>

namespace engine {

class ActionRunner;
class AnimationCache;
class AudioPlayer;
class EventDispatcher;
class FontCache;
class HttpClient;
class Node;
class Renderer;
class Scheduler;
class SpriteFrameCache;
class TextureCache;
class View;

/// The running engine: owns the view, the scene and every service, and steps them one frame at a time. The host makes
/// the one instance; nodes, actions and textures exist only during its life.
class Director {
public:
    /// The custom events that runScene sends while the old scene is still running, and once the new one is.
    static constexpr const char* EVENT_BEFORE_SCENE_CHANGE = "before scene change";
    static constexpr const char* EVENT_AFTER_SCENE_CHANGE = "after scene change";

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director& get();
    static bool exists();

    /// Null until a view has been set. The renderer and the texture cache work only with a view.
    View* getView() const { return _view.get(); }
    void setView(std::unique_ptr<View> view);

    Scheduler& getScheduler();
    ActionRunner& getActionRunner();
    EventDispatcher& getEvents();
    Renderer& getRenderer();
    TextureCache& getTextures();
    SpriteFrameCache& getSpriteFrames();
    AnimationCache& getAnimations();
    FontCache& getFonts();
    AudioPlayer& getAudio();
    HttpClient& getHttp();

    /// Makes a plain node the root of everything that is drawn, and lets it enter.
    void runScene(Node* scene);
    Node* getScene() const { return _scene; }

    /// Lets the scene leave, cleans it up, lets go of it and drains the pool.
    void stopScene();

    void setClearColor(Color4F color) { _clear_color = color; }

    /// The time from frame to frame, in seconds, that the host should keep.
    float getFrameInterval() const { return _frame_interval; }
    void setFrameInterval(float seconds) { _frame_interval = seconds; }

    /// While the animation is stopped, step() does nothing.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    /// Asks the host to leave its frame loop.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    /// Asks the host to leave its frame loop for a fault that the program has logged and cannot get past. The host
    /// then exits with a failure and does not send the program to the background, so nothing is saved on the way.
    void fail() { _ended = _failed = true; }
    bool hasFailed() const { return _failed; }

    /// One frame, `dt` seconds after the last: actions, per-frame callbacks, the main-thread queue, drawing, the pool.
    void step(float dt);

    /// Draws the scene as it is now, without letting any time pass.
    void draw();

    /// The `dt` of the latest frame; 0 before the first.
    float getDeltaTime() const { return _delta_time; }

private:
    struct Services;

    void dismissScene();

    std::unique_ptr<View> _view;
    std::unique_ptr<Services> _services;
    Ref<Node> _scene;
    Color4F _clear_color{0, 0, 0, 1};
    float _frame_interval = 1.0f / 60;
    float _delta_time = 0;
    bool _animating = true;
    bool _ended = false;
    bool _failed = false;
};

} // namespace engine
