#pragma once

#include "tests/support/ScopedVariable.h"

/// Makes SDL do without a display and a sound device for as long as it lives, for a test that makes a director, and
/// then gives back the variables that chose the drivers, so that the next test finds SDL as this one did. The graphics
/// driver that the first window loads stays loaded for the whole run: a later window opens quickly, and the leak
/// checker finds the driver's own tables still in use rather than lost with it.
class OffscreenDrivers {
public:
    OffscreenDrivers();

private:
    ScopedVariable _video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedVariable _audio{"SDL_AUDIODRIVER", "dummy"};
    ScopedVariable _no_proxy{"no_proxy", "127.0.0.1"};
    ScopedVariable _no_signal_handlers{"SDL_NO_SIGNAL_HANDLERS", "1"};
};
