#pragma once

#include <cerrno>
#include <functional>
#include <limits>
#include <string>

/// The kinds of call of the C library that a FailingCall can make fail, and the functions that each covers:
/// - `Open`: open, open64, openat, openat64
/// - `Read`: read
/// - `Stat`: stat, stat64, lstat, lstat64, fstat, fstat64, fstatat, fstatat64, statx
/// - `Fsync`: fsync
/// - `Rename`: rename, renameat, renameat2
/// - `Link`: link, linkat
/// - `Unlink`: unlink, unlinkat, rmdir, remove
/// - `Mkdir`: mkdir, mkdirat
/// - `Flock`: flock
/// - `Access`: access, faccessat
/// - `Close`: close, which closes the descriptor all the same, as Linux does whatever it answers
enum class SystemCall {
    Open = 0,
    Read = 1,
    Stat = 2,
    Fsync = 3,
    Rename = 4,
    Link = 5,
    Unlink = 6,
    Mkdir = 7,
    Flock = 8,
    Access = 9,
    Close = 10,
};

/// A call and the error that it fails with.
struct SystemFault {
    SystemCall call;
    int error;
};

/// The ways in which the system fails the read of a file for a moment: no memory or descriptors left, or a failing disk
/// under the open, the read or the look.
inline constexpr SystemFault FAILED_READS[] = {{SystemCall::Open, EIO},    {SystemCall::Open, ENOMEM},
                                               {SystemCall::Open, EMFILE}, {SystemCall::Open, ENFILE},
                                               {SystemCall::Read, EIO},    {SystemCall::Stat, EIO}};

/// Makes a call of the C library fail for as long as it lives, as a failing disk or a system short of memory or
/// descriptors would: the next `times` calls of that kind on a path that ends with `name` answer -1 with `error`, and
/// the rest go through. With a `stride` of 2 only every other call of them fails, from the first on, so that one made
/// again at once after its failure goes through, as after an interruption. A call on a descriptor is matched by the
/// path that the descriptor was opened with, a call on a name in a folder given as a descriptor by the folder's path
/// and the name, and a rename or a link by either of its two paths.
///
/// It holds for every thread of the process, for the program's own calls and for those that the libraries it loads
/// make by these names: of the functions above, the C++ library calls stat, lstat, fstat64, open, openat, rename,
/// link, mkdir, unlinkat and remove. It misses the calls that the C library makes within itself, such as the open of
/// fopen (so the opening of a C++ file stream) and the unlink and rmdir of remove, which is why remove is one of them.
class FailingCall {
public:
    static constexpr int EVERY_TIME = std::numeric_limits<int>::max();
    /// With EVERY_TIME, fails each call once: the same call made again at once goes through.
    static constexpr int EVERY_OTHER = 2;

    FailingCall(SystemCall call, std::string name, int error, int times = 1, int stride = 1);
    /// The next call of that kind on the name goes through, but only after `meanwhile` has run, as if another program
    /// had done that between this call and the one before.
    FailingCall(SystemCall call, std::string name, std::function<void()> meanwhile);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    /// How many calls it has failed (or come before) so far, so that a test can tell that the fault was met at all.
    int Failures() const;

private:
    int _id;
};
