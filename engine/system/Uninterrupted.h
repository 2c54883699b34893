#pragma once

#include <cerrno>

namespace engine::files {

/// Makes a call of the system again for as long as a signal interrupts it, as an interrupted call has done nothing and
/// the system means it to be made again. The answer is that of the first call that was not interrupted, and so is
/// errno. On a FUSE or network file system a signal may interrupt any call on a file, and so may a tracer that joins
/// the program. Never for `close`: on Linux the descriptor is gone whatever it answers, and a second close could take
/// away one that another thread has just been given.
template <class Call, class... Arguments>
auto uninterrupted(Call call, Arguments... arguments) {
    for (;;) {
        const auto result = call(arguments...);
        if (result != -1 || errno != EINTR)
            return result;
    }
}

} // namespace engine::files
