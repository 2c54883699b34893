#pragma once

#include "tests/support/TempFolder.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Polls for something that another process is to bring about. False when it has not happened after so long that no
/// load on the machine would explain it.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& done);

/// A program that runs beside the test. It is killed when the object goes, or the test program dies.
class ChildProcess {
public:
    using Words = std::vector<std::string>;

    /// As a shell does, Wait reports death by a signal as this plus the signal's number.
    static constexpr int SIGNALLED = 128;
    static constexpr int STILL_RUNNING = -1;

    /// The first word is looked for on the PATH.
    explicit ChildProcess(Words command);
    ~ChildProcess();

    pid_t Id() const { return _id; }
    void Signal(int signal);
    bool HasEnded();

    /// Waits for the end and returns the exit status.
    int Wait();

    /// What it has written to its standard output and its standard error so far.
    std::string Output() const { return _folder.Read(OUTPUT_FILE); }
    std::string Errors() const { return _folder.Read(ERRORS_FILE); }

private:
    static constexpr const char* OUTPUT_FILE = "stdout";
    static constexpr const char* ERRORS_FILE = "stderr";

    TempFolder _folder;
    pid_t _id;
    std::optional<int> _status;
};
