/*
 * Stands between the test program and the C library so that chosen file calls fail, or first run
 * an action of the test's own. Constructing a FailingCall adds a Fault to one shared list and
 * raises an atomic count; destroying it undoes both. The wrappers at the end turn their arguments
 * into paths and look through the list, then either set errno and return -1 or call the real
 * function. The list is guarded by a mutex, while the count is read without it, so calls made with
 * nothing armed skip both paths and lock.
 */
#include "tests/support/FailingCall.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

// The functions below take the place of the C library's for the whole test program, as a program's own definitions come
// before those of the libraries it loads. Each asks whether a fault is armed for it and otherwise calls the library's
// own, found once through dlsym. They may run before main and on any thread, so nothing is touched until a fault is
// armed.
namespace {

// Stays in the list for as long as its FailingCall lives, even once `left` has reached 0, so that
// `failures` can still be read.
struct Fault {
    int id;
    SystemCall call;
    std::string name;
    int error;
    int left;
    int stride;
    // When this is set, it runs before the call and `error` is not used.
    std::function<void()> meanwhile;
    // Counts the matching calls seen while times are left, those that the stride lets through
    // included.
    int met = 0;
    int failures = 0;
};

// Guards the list, the fields of its faults and the counter of ids. It is not recursive, so code
// that holds it must not make a wrapped call while a fault is armed: Meet would lock it again.
std::mutex faultsMutex;
// The number of living FailingCalls. It is initialised at compile time, so a wrapper that runs
// before main reads a proper 0.
std::atomic<int> armed{0};

// Built on first use, so a fault armed while other globals are still being constructed finds a
// ready list.
std::vector<Fault>& Faults() {
    static std::vector<Fault> faults;
    return faults;
}

// The caller must hold faultsMutex, and the pointer is good only until the list next changes, as
// adding or erasing moves the faults. Null when no fault has that id.
Fault* FindFault(int id) {
    for (Fault& fault : Faults()) {
        if (fault.id == id)
            return &fault;
    }
    return nullptr;
}

// Empty when the link can't be read, as for a closed descriptor. readlink writes no terminating
// zero, so the string is cut by the length returned. It is not a wrapped call, so asking for a
// path can't lead back into Meet.
std::string PathOf(int descriptor) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// The acquire pairs with the release in the constructor: a thread that sees the raised count also
// sees the fault added before it.
bool IsArmed() {
    return armed.load(std::memory_order_acquire) != 0;
}

/// The error of an armed fault that this call meets, using up one of its times; one that its stride lets through leaves
/// the call to the faults armed after it. A fault that only comes before the call runs first, with no lock held, as
/// what it does may meet faults of its own.
std::optional<int> Meet(SystemCall call, const std::string& path, const std::string& other = {}) {
    // A call that goes through must find errno as its caller left it, whatever the lock or
    // `meanwhile` do to it. Fail sets the armed error only after this has been restored.
    const int saved = errno;
    std::optional<int> error;
    // A copy, as the fault in the list may be moved or erased once the lock is released.
    std::function<void()> meanwhile;
    {
        const std::scoped_lock lock(faultsMutex);
        for (Fault& fault : Faults()) {
            // Only the end of a path is compared, so "a.sav" matches "/tmp/a.sav" and
            // "/tmp/ba.sav" alike, and an empty name matches every path. A used-up fault is passed
            // over, which gives its turn to the next one in the list.
            if (fault.call != call || fault.left == 0 || !(path.ends_with(fault.name) || other.ends_with(fault.name)))
                continue;
            // With a stride of 3, the values 0, 3 and 6 of `met` act and those between go through
            // without using up `left`. The stride must not be 0, as it divides.
            if (fault.met++ % fault.stride != 0)
                continue;
            --fault.left;
            ++fault.failures;
            if (fault.meanwhile)
                meanwhile = fault.meanwhile;
            else
                error = fault.error;
            // One call uses up at most one fault. Of two equal faults armed for one time each, the
            // first meets the first call and the second meets the next.
            break;
        }
    }
    // `left` has already been lowered, so a fault armed for one time is not met again by the calls
    // that its own action makes.
    if (meanwhile)
        meanwhile();
    errno = saved;
    return error;
}

/// The path that a call on `path` in the folder `folder` is on: a path as it is in the working folder or when it is
/// absolute, the folder's own when it is empty, as a call on a descriptor gives it.
std::string PathAt(int folder, const char* path) {
    // A string_view can't be made from a null pointer, so a null path is treated as an empty one.
    const std::string_view name = path ? path : "";
    if (name.starts_with('/') || (folder == AT_FDCWD && !name.empty()))
        return std::string(name);
    // With a descriptor open on "/tmp/a", the name "b" gives "/tmp/a/b" and an empty name gives
    // "/tmp/a".
    const std::string base = folder == AT_FDCWD ? "." : PathOf(folder);
    return name.empty() ? base : base + "/" + std::string(name);
}

// Every lookup ends here, and the armed check comes before any string is built. A null `to` marks
// a call with a single path.
std::optional<int> MeetTwo(SystemCall call, int fromFolder, const char* from, int toFolder, const char* to) {
    if (!IsArmed())
        return std::nullopt;
    // Looking up a descriptor's path may fail and set errno, so it is put back before Meet saves
    // it in turn.
    const int saved = errno;
    std::string fromPath = PathAt(fromFolder, from);
    std::string toPath = to ? PathAt(toFolder, to) : std::string();
    errno = saved;
    return Meet(call, fromPath, toPath);
}

std::optional<int> MeetAt(SystemCall call, int folder, const char* path) {
    return MeetTwo(call, folder, path, AT_FDCWD, nullptr);
}

std::optional<int> MeetOnPath(SystemCall call, const char* path) {
    return MeetAt(call, AT_FDCWD, path);
}

// The empty name makes PathAt answer with the descriptor's own path.
std::optional<int> MeetOnDescriptor(SystemCall call, int descriptor) {
    return MeetAt(call, descriptor, "");
}

// RTLD_NEXT searches the objects loaded after this one. The default search would find the wrapper
// itself, which would then call itself without end. `Function` must be the exact type of the named
// function, as the cast checks nothing.
template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

int Fail(int error) {
    errno = error;
    return -1;
}

/// The library's own call, unless the fault armed for it comes first.
template <class Function, class... Arguments>
auto Through(const std::optional<int>& error, Function* real, Arguments... arguments) -> decltype(real(arguments...)) {
    return error ? Fail(*error) : real(arguments...);
}

// The mode is passed only with O_CREAT or O_TMPFILE, and reading an argument that was not passed
// is undefined. O_TMPFILE shares a bit with O_DIRECTORY, so all its bits are compared; otherwise a
// plain open of a folder would seem to carry a mode.
mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

// An open in the working folder is one in the folder AT_FDCWD, so every form ends in the library's openat.
int OpenAt(int folder, const char* path, int flags, mode_t mode) {
    // The mode is handed on even when it is 0, as openat ignores it without the flags that call
    // for one.
    static auto* const real = Real<int(int, const char*, int, ...)>("openat");
    return Through(MeetAt(SystemCall::Open, folder, path), real, folder, path, flags, mode);
}

} // namespace

// Ids start at 1 and are not used again, so each object finds its own fault however the list has
// shifted since.
FailingCall::FailingCall(SystemCall call, std::string name, int error, int times, int stride) {
    static int next = 0;
    const std::scoped_lock lock(faultsMutex);
    _id = ++next;
    Faults().push_back({_id, call, std::move(name), error, times, stride});
    // Raised last, so that a thread that sees the new count finds the fault already in the list.
    armed.fetch_add(1, std::memory_order_release);
}

// Arms an ordinary fault for one time with a stride of 1, then gives it the action. The first
// constructor has released the mutex by then, so it can be locked again here.
FailingCall::FailingCall(SystemCall call, std::string name, std::function<void()> meanwhile)
    : FailingCall(call, std::move(name), 0) {
    const std::scoped_lock lock(faultsMutex);
    FindFault(_id)->meanwhile = std::move(meanwhile);
}

// A call on another thread that saw the count before it fell finds no such fault and goes through.
FailingCall::~FailingCall() {
    const std::scoped_lock lock(faultsMutex);
    std::erase_if(Faults(), [this](const Fault& fault) { return fault.id == _id; });
    armed.fetch_sub(1, std::memory_order_release);
}

// Takes the lock, as another thread may be counting a failure at the same moment.
int FailingCall::Failures() const {
    const std::scoped_lock lock(faultsMutex);
    const Fault* fault = FindFault(_id);
    return fault ? fault->failures : 0;
}

extern "C" {

// Variable arguments can't be forwarded as they are, so the mode is taken out here and passed on
// as a plain argument.
int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAt(AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAt(folder, path, flags, mode);
}

// With 64-bit offsets, as here, these are the same functions under other names, as they are in the C library.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

// The pattern of most wrappers: the fault is looked up while the arguments of Through are
// evaluated, so a `meanwhile` has finished before the library's function starts. The static keeps
// dlsym to the first call.
ssize_t read(int descriptor, void* buffer, size_t size) {
    static auto* const real = Real<ssize_t(int, void*, size_t)>("read");
    return Through(MeetOnDescriptor(SystemCall::Read, descriptor), real, descriptor, buffer, size);
}

// When a fault answers, the library is not called and `info` stays unwritten.
int stat(const char* path, struct stat* info) {
    static auto* const real = Real<int(const char*, struct stat*)>("stat");
    return Through(MeetOnPath(SystemCall::Stat, path), real, path, info);
}

int stat64(const char* path, struct stat64* info) {
    static auto* const real = Real<int(const char*, struct stat64*)>("stat64");
    return Through(MeetOnPath(SystemCall::Stat, path), real, path, info);
}

int lstat(const char* path, struct stat* info) {
    static auto* const real = Real<int(const char*, struct stat*)>("lstat");
    return Through(MeetOnPath(SystemCall::Stat, path), real, path, info);
}

int lstat64(const char* path, struct stat64* info) {
    static auto* const real = Real<int(const char*, struct stat64*)>("lstat64");
    return Through(MeetOnPath(SystemCall::Stat, path), real, path, info);
}

int fstat(int descriptor, struct stat* info) {
    static auto* const real = Real<int(int, struct stat*)>("fstat");
    return Through(MeetOnDescriptor(SystemCall::Stat, descriptor), real, descriptor, info);
}

int fstat64(int descriptor, struct stat64* info) {
    static auto* const real = Real<int(int, struct stat64*)>("fstat64");
    return Through(MeetOnDescriptor(SystemCall::Stat, descriptor), real, descriptor, info);
}

int fstatat(int folder, const char* path, struct stat* info, int flags) {
    static auto* const real = Real<int(int, const char*, struct stat*, int)>("fstatat");
    return Through(MeetAt(SystemCall::Stat, folder, path), real, folder, path, info, flags);
}

int fstatat64(int folder, const char* path, struct stat64* info, int flags) {
    static auto* const real = Real<int(int, const char*, struct stat64*, int)>("fstatat64");
    return Through(MeetAt(SystemCall::Stat, folder, path), real, folder, path, info, flags);
}

// With an empty path, as AT_EMPTY_PATH allows, the call is matched by the path of the descriptor
// in `folder`, just as fstat is.
int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* info) {
    static auto* const real = Real<int(int, const char*, int, unsigned int, struct statx*)>("statx");
    return Through(MeetAt(SystemCall::Stat, folder, path), real, folder, path, flags, mask, info);
}

int fsync(int descriptor) {
    static auto* const real = Real<int(int)>("fsync");
    return Through(MeetOnDescriptor(SystemCall::Fsync, descriptor), real, descriptor);
}

// Both paths go into one lookup, so a fault that matches both is still used up only once.
int rename(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    return Through(MeetTwo(SystemCall::Rename, AT_FDCWD, from, AT_FDCWD, to), real, from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static auto* const real = Real<int(int, const char*, int, const char*)>("renameat");
    return Through(MeetTwo(SystemCall::Rename, fromFolder, from, toFolder, to), real, fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    static auto* const real = Real<int(int, const char*, int, const char*, unsigned int)>("renameat2");
    return Through(MeetTwo(SystemCall::Rename, fromFolder, from, toFolder, to), real, fromFolder, from, toFolder, to,
                   flags);
}

int link(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("link");
    return Through(MeetTwo(SystemCall::Link, AT_FDCWD, from, AT_FDCWD, to), real, from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static auto* const real = Real<int(int, const char*, int, const char*, int)>("linkat");
    return Through(MeetTwo(SystemCall::Link, fromFolder, from, toFolder, to), real, fromFolder, from, toFolder, to,
                   flags);
}

int unlink(const char* path) {
    static auto* const real = Real<int(const char*)>("unlink");
    return Through(MeetOnPath(SystemCall::Unlink, path), real, path);
}

// Covers the removal of a folder through AT_REMOVEDIR too, as the flags play no part in the
// matching.
int unlinkat(int folder, const char* path, int flags) {
    static auto* const real = Real<int(int, const char*, int)>("unlinkat");
    return Through(MeetAt(SystemCall::Unlink, folder, path), real, folder, path, flags);
}

int rmdir(const char* path) {
    static auto* const real = Real<int(const char*)>("rmdir");
    return Through(MeetOnPath(SystemCall::Unlink, path), real, path);
}

int remove(const char* path) {
    static auto* const real = Real<int(const char*)>("remove");
    return Through(MeetOnPath(SystemCall::Unlink, path), real, path);
}

int mkdir(const char* path, mode_t mode) {
    static auto* const real = Real<int(const char*, mode_t)>("mkdir");
    return Through(MeetOnPath(SystemCall::Mkdir, path), real, path, mode);
}

int mkdirat(int folder, const char* path, mode_t mode) {
    static auto* const real = Real<int(int, const char*, mode_t)>("mkdirat");
    return Through(MeetAt(SystemCall::Mkdir, folder, path), real, folder, path, mode);
}

int flock(int descriptor, int operation) {
    static auto* const real = Real<int(int, int)>("flock");
    return Through(MeetOnDescriptor(SystemCall::Flock, descriptor), real, descriptor, operation);
}

int access(const char* path, int mode) {
    static auto* const real = Real<int(const char*, int)>("access");
    return Through(MeetOnPath(SystemCall::Access, path), real, path, mode);
}

int faccessat(int folder, const char* path, int mode, int flags) {
    static auto* const real = Real<int(int, const char*, int, int)>("faccessat");
    return Through(MeetAt(SystemCall::Access, folder, path), real, folder, path, mode, flags);
}

// The fault is looked up first, because the descriptor's path can no longer be read once it is
// closed.
int close(int descriptor) {
    const std::optional<int> error = MeetOnDescriptor(SystemCall::Close, descriptor);
    static auto* const real = Real<int(int)>("close");
    const int closed = real(descriptor);
    // The armed error replaces whatever the real close answered, errno included.
    return error ? Fail(*error) : closed;
}

} // extern "C"
