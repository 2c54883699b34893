/*
 * Runs a program beside the test, with its output going to files in a temporary folder. The
 * constructor prepares everything that needs memory, then forks; HasEnded collects the exit status
 * once and keeps it, and Signal, Wait and the destructor all rely on it.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto PATIENCE = 120s;
constexpr auto POLL_INTERVAL = 5ms;
constexpr int NOT_FOUND = 127;

/// Runs between fork and exec in the copy of a program with threads, so it must not allocate.
[[noreturn]] void Become(char* const* arguments, const char* outputPath, const char* errorsPath) {
    // Linux sends this signal when the thread that forked ends, and the setting survives exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The opened descriptors close at exec, but the copies that dup2 makes stay open.
    dup2(open(outputPath, O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    dup2(open(errorsPath, O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    execvp(arguments[0], arguments);
    // Unlike exit, this runs no exit handlers and flushes no buffers copied from the parent.
    _exit(NOT_FOUND);
}

} // namespace

bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

ChildProcess::ChildProcess(Words command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string outputPath = _folder.Write(OUTPUT_FILE, "");
    const std::string errorsPath = _folder.Write(ERRORS_FILE, "");

    _id = fork();
    if (_id < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (_id == 0)
        Become(arguments.data(), outputPath.c_str(), errorsPath.c_str());
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) {
    // Once the child has been waited for, its number may belong to another process.
    if (!HasEnded())
        kill(_id, signal);
}

bool ChildProcess::HasEnded() {
    // A child can be collected only once, so a known status is never asked for again. Death by
    // SIGKILL, signal 9, gives 128 + 9 = 137.
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id)
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
    return _status.has_value();
}

int ChildProcess::Wait() {
    return WaitUntil([this] { return HasEnded(); }) ? *_status : STILL_RUNNING;
}
