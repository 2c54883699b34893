/*
 * Holds the one engine instance and runs its frames and scene changes. The services live in one
 * block that is built before the instance is published and torn down after the scene has left. A
 * frame passes time to actions and the scheduler before it draws, and a scene change sends its
 * events around the old scene's leaving and the new one's entering.
 */
#include "engine/system/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/Scheduler.h"
#include "engine/system/View.h"
#include "engine/text/FontCache.h"

#include <cstdlib>

namespace engine {
namespace {

Director* instance = nullptr;

} // namespace

/// The services end in reverse order: those with workers before the queue that the workers post to.
struct Director::Services {
    Renderer renderer;
    AudioPlayer audio;
    ActionRunner actions;
    AnimationCache animations;
    FontCache fonts;
    EventDispatcher events;
    Scheduler scheduler;
    // Members are built from the top down, so the scheduler has to stand above the services that
    // receive it here, and the textures above the sprite frames.
    TextureCache textures{scheduler};
    SpriteFrameCache sprite_frames{textures};
    HttpClient http{scheduler};
};

Director::Director() : _services(std::make_unique<Services>()) {
    if (instance)
        log::error("there is a director already");
    instance = this;
}

Director::~Director() {
    // The scene leaves first because stopScene still needs the event dispatcher, which goes with
    // the services.
    stopScene();
    // Every texture has to go while the view's context is still there.
    _services.reset();
    pool::drain();
    if (instance == this)
        instance = nullptr;
}

Director& Director::get() {
    if (!instance) {
        log::error("the engine is used without a director");
        std::abort();
    }
    return *instance;
}

bool Director::exists() {
    // Already false while the services are being destroyed, since reset() clears the pointer
    // before it deletes them. The getters dereference that pointer unchecked, so code that may run
    // during shutdown has to ask here first.
    return instance && instance->_services;
}

void Director::setView(std::unique_ptr<View> view) {
    _view = std::move(view);
}

Scheduler& Director::getScheduler() {
    return _services->scheduler;
}

ActionRunner& Director::getActionRunner() {
    return _services->actions;
}

EventDispatcher& Director::getEvents() {
    return _services->events;
}

Renderer& Director::getRenderer() {
    return _services->renderer;
}

TextureCache& Director::getTextures() {
    return _services->textures;
}

SpriteFrameCache& Director::getSpriteFrames() {
    return _services->sprite_frames;
}

AnimationCache& Director::getAnimations() {
    return _services->animations;
}

FontCache& Director::getFonts() {
    return _services->fonts;
}

AudioPlayer& Director::getAudio() {
    return _services->audio;
}

HttpClient& Director::getHttp() {
    return _services->http;
}

void Director::runScene(Node* scene) {
    // Holds the scene through the handlers and the dismissal below; running the current scene
    // again would otherwise drop the reference that _scene has on it. Null is allowed and leaves
    // no scene.
    const Ref<Node> entering = scene;
    getEvents().dispatchCustom(EVENT_BEFORE_SCENE_CHANGE);
    dismissScene();
    // Set before onEnter, so that getScene() already answers with the new scene there.
    _scene = entering;
    if (entering)
        entering->onEnter();
    getEvents().dispatchCustom(EVENT_AFTER_SCENE_CHANGE);
}

void Director::stopScene() {
    dismissScene();
    getEvents().cancelTouches();
    pool::drain();
}

void Director::dismissScene() {
    if (const Ref<Node> leaving = _scene) {
        leaving->leave();
        leaving->cleanUp();
        // Cleared last, so getScene() still gives the old scene while it leaves and cleans up; the
        // local reference keeps it alive until the block ends.
        _scene = nullptr;
    }
}

void Director::step(float dt) {
    if (!_animating)
        return;
    _delta_time = dt;
    // Precedes the scheduler's update, so that loads queued here need not wait for the next frame.
    getTextures().queueFinishedLoads();
    getActionRunner().update(dt);
    getScheduler().update(dt);
    draw();
    pool::drain();
}

void Director::draw() {
    // Without a view only the drawing is skipped; actions and scheduled work still advance.
    if (_view)
        getRenderer().drawFrame(_scene, *_view, _clear_color);
}

} // namespace engine
