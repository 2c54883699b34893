#pragma once

#include <utility>

namespace engine {

/// The life cycle of a program, as its host reports it on the main thread. A host makes the Director first and the
/// application object second; to shut down it calls Director::stopScene, destroys the application, then the Director.
class Application {
public:
    virtual ~Application() = default;

    /// The engine is ready; the application builds and runs its scene. False ends the program.
    virtual bool onLaunch() = 0;

    /// What hosts, and a program that leaves by itself, call. A program saves on its way to the background, and one
    /// that went there on leaving must not save again when its host then shuts down.
    void enterBackground() {
        if (!std::exchange(_in_background, true))
            onEnterBackground();
    }
    void enterForeground() {
        if (std::exchange(_in_background, false))
            onEnterForeground();
    }
    bool isInBackground() const { return _in_background; }

    /// The frame now has this size in pixels.
    virtual void onScreenSizeChanged(int width, int height) = 0;

protected:
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

private:
    bool _in_background = false;
};

} // namespace engine
