/*
 * Runs a Director on an off-screen view and moves it on only when a test steps a frame. Press,
 * Move and Release pass single events to the dispatcher, and the gestures combine them with
 * Advance. Each finger's last point is kept in frame coordinates, so that Release can lift it
 * there. Changes of size, background and foreground go through the application when there is one,
 * and otherwise straight to the view or the director.
 */
#include "tests/support/TestEngine.h"

#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/system/Device.h"
#include "engine/system/View.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace engine;

TestEngine::TestEngine(Size size) {
    _director = std::make_unique<Director>();
    _director->setView(View::create("test", size));
    if (!_director->getView())
        throw std::runtime_error("no off-screen OpenGL ES context");
    _director->getRenderer().setRasterizing(false);
    _effect_listener =
        _director->getAudio().addEffectListener([this](const std::string& file) { _played_effects.push_back(file); });
    device::setUrlHandler([this](const std::string& url) {
        _opened_urls.push_back(url);
        return true;
    });
}

TestEngine::~TestEngine() {
    // The order matters: the application is destroyed while the director still exists, and
    // OpenGL's error is read before the director goes.
    _director->stopScene();
    _application.reset();
    EXPECT_EQ(Rasterizer::takeError(), 0u) << "OpenGL reported an error";
    _director.reset();
    // The handler captures this object, so it must not outlive it.
    device::setUrlHandler({});
    files::setSearchPaths(_search_paths);
    files::setWritablePath(_writable_path);
}

Node& TestEngine::Scene() {
    if (!_director->getScene())
        _director->runScene(Node::create());
    return *_director->getScene();
}

bool TestEngine::Launch(std::unique_ptr<Application> application) {
    _application = std::move(application);
    return _application->onLaunch();
}

void TestEngine::EnterBackground() {
    _director->getEvents().cancelTouches();
    if (_application)
        _application->enterBackground();
    else
        _director->stopAnimation();
}

void TestEngine::EnterForeground() {
    if (_application)
        _application->enterForeground();
    else
        _director->startAnimation();
}

void TestEngine::Resize(Size size) {
    View& view = *_director->getView();
    view.resizeWindow(size);
    view.setFrameSize(size);
    if (_application)
        _application->onScreenSizeChanged(static_cast<int>(size.width), static_cast<int>(size.height));
    else
        view.setDesignSize(size);
}

void TestEngine::Step(float dt) {
    // Waiting here makes the frame in which a picture arrives independent of how fast the loading
    // thread is.
    _director->getTextures().waitForLoads();
    _director->step(dt);
}

void TestEngine::Advance(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        Step(FRAME_TIME);
}

void TestEngine::AdvanceSeconds(float seconds) {
    constexpr float ROUNDING_SLACK = 0.001f;
    // Rounds up, so 0.51 seconds take 31 frames. The slack absorbs float error: 0.5 seconds are 30
    // frames, even if the division gives slightly more than 30.
    Advance(static_cast<int>(std::ceil(seconds / FRAME_TIME - ROUNDING_SLACK)));
}

bool TestEngine::AdvanceUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before the first frame and again after the last: with a maximum of 2
    // it is asked up to three times, and one that holds already costs no frame.
    for (int frame = 0; !done(); ++frame) {
        if (frame == maxFrames)
            return false;
        Advance();
    }
    return true;
}

void TestEngine::FinishRequests() {
    _director->getHttp().waitForAnswers();
    Advance();
}

int TestEngine::Press(Vec2 point, TouchKind kind) {
    // Ids count up from 1 and are not reused, so an old id can't reach a newer finger.
    const Finger finger{++_last_finger, _ToFrame(point)};
    _fingers.push_back(finger);
    _director->getEvents().touchBegan(finger.id, finger.frame_point, kind);
    return finger.id;
}

void TestEngine::Move(int finger, Vec2 point) {
    _GetFinger(finger).frame_point = _ToFrame(point);
    _director->getEvents().touchMoved(finger, _ToFrame(point));
}

void TestEngine::Release(int finger) {
    // Copied, as the erase below would invalidate a reference into the list.
    const Vec2 point = _GetFinger(finger).frame_point;
    std::erase_if(_fingers, [&](const Finger& other) { return other.id == finger; });
    _director->getEvents().touchEnded(finger, point);
}

void TestEngine::Tap(Vec2 point) {
    // With no frames the loop in Drag is skipped, and so is its division by `frames`. What remains
    // is a press, one frame, the release and two frames.
    Drag(point, point, 0);
}

void TestEngine::Drag(Vec2 from, Vec2 to, int frames, int restFrames) {
    const int finger = Press(from);
    Advance();
    for (int frame = 1; frame <= frames; ++frame) {
        Move(finger, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        Advance();
    }
    Advance(restFrames);
    Release(finger);
    Advance(2);
}

void TestEngine::Pinch(Vec2 center, float fromDistance, float toDistance, Vec2 pan, int frames) {
    // `side` is -1 for the left finger and 1 for the right. Going from a distance of 100 to 200,
    // at progress 0.5 the distance is 150, so each finger is 75 from the centre, which has moved
    // by half of `pan`.
    const auto place = [&](float side, float progress) {
        return center + pan * progress + Vec2{side * std::lerp(fromDistance, toDistance, progress) / 2, 0};
    };
    const int left = Press(place(-1, 0));
    const int right = Press(place(1, 0));
    Advance();
    for (int frame = 1; frame <= frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        // Both fingers move before the frame is stepped, so no frame falls between the two moves.
        Move(left, place(-1, progress));
        Move(right, place(1, progress));
        Advance();
    }
    Release(left);
    Release(right);
    Advance(2);
}

void TestEngine::PressBack() {
    for (const bool pressed : {true, false}) {
        _director->getEvents().keyChanged(Key::Back, pressed);
        Advance();
    }
}

Vec2 TestEngine::CenterOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().at(CENTER));
}

Image TestEngine::Capture() {
    _director->draw();
    return _director->getRenderer().capture();
}

Color4B TestEngine::ReadPixel(Vec2 point) {
    const Image frame = Capture();
    const Vec2 pixel = _director->getView()->designToFrame(point);
    // The image's rows count from the top while y points up, so the row is flipped: in a frame 720
    // high, a y of 0.5 reads row 719. A point on the upper edge itself is already outside.
    return frame.at(static_cast<int>(std::floor(pixel.x)), frame.height - 1 - static_cast<int>(std::floor(pixel.y)));
}

bool TestEngine::SaveScreenshot(const std::string& path) {
    // A failure to make the folder is ignored here; the result is that of the save alone.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return Capture().save(path);
}

Vec2 TestEngine::_ToFrame(Vec2 point) const {
    const View& view = *_director->getView();
    // The dispatcher is given y pointing down, so the point is flipped first: at a design height
    // of 720, a y of 700 becomes 20.
    return view.designToFrame({point.x, view.getDesignSize().height - point.y});
}

// Throws for a finger that was never pressed or is already lifted, before Move or Release sends an
// event. The reference points into the list, so it holds only until the next Press or Release.
TestEngine::Finger& TestEngine::_GetFinger(int id) {
    const auto found = std::ranges::find(_fingers, id, &Finger::id);
    if (found == _fingers.end())
        throw std::logic_error("finger " + std::to_string(id) + " is not down");
    return *found;
}
