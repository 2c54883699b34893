#pragma once

#include <array>
#include <csignal>

/// While it lives, the signals that would kill the process only ask it to quit, so that it can save first.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool HasArrived() const;

private:
    static constexpr std::array SIGNALS{SIGINT, SIGTERM, SIGHUP};

    std::array<struct sigaction, SIGNALS.size()> _previous{};
};
