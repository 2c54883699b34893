#pragma once

#include "engine/system/Color.h"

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
    Director();
    ~Director();

    static Director& get();
    static bool exists();

    /// Null until a view has been set. The renderer and the texture cache work only with a view.
    View* getView() const;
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
    Node* getScene() const;

    /// Lets the scene leave, cleans it up, lets go of it and drains the pool.
    void stopScene();

    void setClearColor(Color4F color);

    /// The time from frame to frame, in seconds, that the host should keep.
    float getFrameInterval() const;
    void setFrameInterval(float seconds);

    /// While the animation is stopped, step() does nothing.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;

    /// Asks the host to leave its frame loop.
    void end();
    bool hasEnded() const;

    /// One frame, `dt` seconds after the last: actions, per-frame callbacks, the main-thread queue, drawing, the pool.
    void step(float dt);

    /// The `dt` of the latest frame; 0 before the first.
    float getDeltaTime() const;
};

} // namespace engine
