#pragma once

namespace engine {

/// The life cycle of a program, as its host reports it on the main thread. A host makes the Director first and the
/// application object second; to shut down it calls Director::stopScene, destroys the application, then the Director.
class Application {
public:
    virtual ~Application() = default;

    /// The engine is ready; the application builds and runs its scene. False ends the program.
    virtual bool onLaunch() = 0;

    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    /// The frame now has this size in pixels.
    virtual void onScreenSizeChanged(int width, int height) = 0;
};

} // namespace engine
