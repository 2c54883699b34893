#include "tests/support/FailingCall.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <mutex>
#include <optional>
#include <vector>

// The functions below take the place of the C library's for the whole test program, as a program's own definitions come
// before those of the libraries it loads. Each asks whether a fault is armed for it and otherwise calls the library's
// own, found once through dlsym. They may run before main and on any thread, so nothing is touched until a fault is
// armed.
namespace {

struct Fault {
    int id;
    SystemCall call;
    std::string name;
    int error;
    int left;
    int failures = 0;
};

std::mutex faultsMutex;
std::atomic<int> armed{0};

std::vector<Fault>& Faults() {
    static std::vector<Fault> faults;
    return faults;
}

Fault* FindFault(int id) {
    for (Fault& fault : Faults()) {
        if (fault.id == id)
            return &fault;
    }
    return nullptr;
}

bool EndsWith(const char* path, const std::string& name) {
    const std::string_view text = path ? path : "";
    return text.ends_with(name);
}

std::string PathOf(int descriptor) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

/// The error of an armed fault that this call meets, using up one of its times.
std::optional<int> Meet(SystemCall call, const char* path, const char* other = nullptr) {
    if (armed.load(std::memory_order_acquire) == 0)
        return std::nullopt;
    const int saved = errno;
    const std::scoped_lock lock(faultsMutex);
    errno = saved;
    for (Fault& fault : Faults()) {
        if (fault.call != call || fault.left == 0 || !(EndsWith(path, fault.name) || EndsWith(other, fault.name)))
            continue;
        --fault.left;
        ++fault.failures;
        return fault.error;
    }
    return std::nullopt;
}

std::optional<int> MeetOnDescriptor(SystemCall call, int descriptor) {
    if (armed.load(std::memory_order_acquire) == 0)
        return std::nullopt;
    const int saved = errno;
    const std::string path = PathOf(descriptor);
    errno = saved;
    return Meet(call, path.c_str());
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

int Fail(int error) {
    errno = error;
    return -1;
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

// An open in the working folder is one in the folder AT_FDCWD, so both forms end in the library's openat.
int OpenAt(int folder, const char* path, int flags, mode_t mode) {
    if (const std::optional<int> error = Meet(SystemCall::Open, path))
        return Fail(*error);
    static auto* const real = Real<int(int, const char*, int, ...)>("openat");
    return real(folder, path, flags, mode);
}

} // namespace

FailingCall::FailingCall(SystemCall call, std::string name, int error, int times) {
    static int next = 0;
    const std::scoped_lock lock(faultsMutex);
    _id = ++next;
    Faults().push_back({_id, call, std::move(name), error, times});
    armed.fetch_add(1, std::memory_order_release);
}

FailingCall::~FailingCall() {
    const std::scoped_lock lock(faultsMutex);
    std::erase_if(Faults(), [this](const Fault& fault) { return fault.id == _id; });
    armed.fetch_sub(1, std::memory_order_release);
}

int FailingCall::Failures() const {
    const std::scoped_lock lock(faultsMutex);
    const Fault* fault = FindFault(_id);
    return fault ? fault->failures : 0;
}

extern "C" {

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

ssize_t read(int descriptor, void* buffer, size_t size) {
    if (const std::optional<int> error = MeetOnDescriptor(SystemCall::Read, descriptor))
        return Fail(*error);
    static auto* const real = Real<ssize_t(int, void*, size_t)>("read");
    return real(descriptor, buffer, size);
}

int stat(const char* path, struct stat* info) {
    if (const std::optional<int> error = Meet(SystemCall::Stat, path))
        return Fail(*error);
    static auto* const real = Real<int(const char*, struct stat*)>("stat");
    return real(path, info);
}

int lstat(const char* path, struct stat* info) {
    if (const std::optional<int> error = Meet(SystemCall::Stat, path))
        return Fail(*error);
    static auto* const real = Real<int(const char*, struct stat*)>("lstat");
    return real(path, info);
}

int fstat(int descriptor, struct stat* info) {
    if (const std::optional<int> error = MeetOnDescriptor(SystemCall::Stat, descriptor))
        return Fail(*error);
    static auto* const real = Real<int(int, struct stat*)>("fstat");
    return real(descriptor, info);
}

int fsync(int descriptor) {
    if (const std::optional<int> error = MeetOnDescriptor(SystemCall::Fsync, descriptor))
        return Fail(*error);
    static auto* const real = Real<int(int)>("fsync");
    return real(descriptor);
}

int rename(const char* from, const char* to) {
    if (const std::optional<int> error = Meet(SystemCall::Rename, from, to))
        return Fail(*error);
    static auto* const real = Real<int(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    if (const std::optional<int> error = Meet(SystemCall::Rename, from, to))
        return Fail(*error);
    static auto* const real = Real<int(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to) {
    if (const std::optional<int> error = Meet(SystemCall::Link, from, to))
        return Fail(*error);
    static auto* const real = Real<int(const char*, const char*)>("link");
    return real(from, to);
}

int unlink(const char* path) {
    if (const std::optional<int> error = Meet(SystemCall::Unlink, path))
        return Fail(*error);
    static auto* const real = Real<int(const char*)>("unlink");
    return real(path);
}

} // extern "C"
