#pragma once

#include <cerrno>
#include <string>

/// The calls of the C library that a FailingCall can make fail.
enum class SystemCall { Open = 0, Read = 1, Stat = 2, Fsync = 3, Rename = 4, Link = 5, Unlink = 6 };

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
/// the rest go through. A call on a descriptor is matched by the path that the descriptor was opened with, a rename by
/// either of its two paths; `Open` covers open and openat, `Stat` stat, lstat and fstat, `Rename` rename and
/// renameat2. It holds for every thread of the process, and for the C++ library's own calls of these functions.
class FailingCall {
public:
    FailingCall(SystemCall call, std::string name, int error, int times = 1);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    /// How many calls it has failed so far, so that a test can tell that the fault was met at all.
    int Failures() const;

private:
    int _id;
};
