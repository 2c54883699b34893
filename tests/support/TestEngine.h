#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/system/Application.h"
#include "engine/system/Director.h"
#include "tests/support/OffscreenDrivers.h"

#include <functional>
#include <memory>

/// The real engine in an off-screen window, with no sound device and a clock that the test steps. Touches enter through
/// the event dispatcher, and every point is in world coordinates (design units, y up). Pixels are drawn only when
/// they are asked for, so frames are cheap. One may follow another in the same process; each leaves the search paths,
/// the writable path and SDL as it found them. An OpenGL error fails the test.
class TestEngine {
public:
    static constexpr float FRAME_TIME = 1.0f / 60;
    static constexpr engine::Size DEFAULT_SIZE{500, 720};

    explicit TestEngine(engine::Size size = DEFAULT_SIZE);
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    engine::Director& GetDirector() { return *_director; }

    /// The running scene; an empty one is started when there is none.
    engine::Node& Scene();

    /// Adds the node to the scene and returns it.
    template <class T>
    T* Add(T* node) {
        Scene().addChild(node);
        return node;
    }

    // The application, for tests that have one

    /// Takes the application over and launches it. At the end it is shut down in a host's order, but without going to
    /// the background first.
    bool Launch(std::unique_ptr<engine::Application> application);

    /// Without an application these stop and start the animation themselves.
    void EnterBackground();
    void EnterForeground();

    /// Resizes the window and the frame. Without an application the design size follows. Steps no frame.
    void Resize(engine::Size size);

    // The clock. A picture whose asynchronous load starts in one frame always arrives in the next.

    void Step(float dt);
    void Advance(int frames = 1);

    /// As many frames of FRAME_TIME as it takes to cover the time.
    void AdvanceSeconds(float seconds);

    /// Steps frames until `done` holds; false when it still does not after `maxFrames`.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& done, int maxFrames = 1200);

    /// Waits for every HTTP request to end, then steps the frame that runs the callbacks.
    void FinishRequests();

    // Single events, which step no frame

    /// Puts a new finger down and returns its id.
    int Press(engine::Vec2 point, engine::TouchKind kind = engine::TouchKind::Finger);
    void Move(int finger, engine::Vec2 point);

    /// Lifts the finger where it is.
    void Release(int finger);

    // Whole gestures, which step a frame after each event and one more when the fingers are gone

    void Tap(engine::Vec2 point);

    /// Taps the middle of the node's content box, whatever lies on top of it.
    void Tap(const engine::Node& node) { Tap(CenterOf(node)); }

    /// Moves in `frames` even steps, and rests for `restFrames` before lifting; a rest of ten leaves next to no fling.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10, int restFrames = 0);

    /// Two fingers side by side about `center` go from one distance to the other, while their centre moves by `pan`.
    void Pinch(engine::Vec2 center, float fromDistance, float toDistance, engine::Vec2 pan = {}, int frames = 10);

    void PressBack();

    static engine::Vec2 CenterOf(const engine::Node& node);

    // What comes out

    /// The frame's pixels, of the scene as it is now.
    engine::Image Capture();
    engine::Color4B ReadPixel(engine::Vec2 point);

    /// Writes a PNG, making its folder if need be.
    bool SaveScreenshot(const std::string& path);

    /// The files of the sound effects played since the last call.
    std::vector<std::string> TakePlayedEffects() { return std::exchange(_played_effects, {}); }

    /// The links opened since the last call; no test starts a browser.
    std::vector<std::string> TakeOpenedUrls() { return std::exchange(_opened_urls, {}); }

private:
    struct Finger {
        int id;
        engine::Vec2 frame_point;
    };

    engine::Vec2 _ToFrame(engine::Vec2 point) const;
    Finger& _GetFinger(int id);

    OffscreenDrivers _drivers;
    std::vector<std::string> _search_paths = engine::files::getSearchPaths();
    std::string _writable_path = engine::files::getWritablePath();
    std::unique_ptr<engine::Director> _director;
    std::unique_ptr<engine::Application> _application;
    std::vector<Finger> _fingers;
    int _last_finger = 0;
    std::vector<std::string> _played_effects;
    std::vector<std::string> _opened_urls;
    engine::Subscription _effect_listener;
};
