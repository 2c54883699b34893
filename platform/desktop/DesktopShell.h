#pragma once

#include "framework/core/knShell.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// The shell of a desktop, which has none of a phone's services and says so: nobody is signed in, the cloud fails, ad
/// networks have nothing to show and no consent is needed. Like a phone's shell it answers from a thread of its own.
class DesktopShell : public knShell {
public:
    using Receiver = std::function<void(const std::string& name, const Texts& texts)>;

    /// Tells the game its cache folder, which ends with a slash, and its version before it returns.
    DesktopShell(const std::string& cacheDir, const std::string& versionName);

    /// Talks to `receiver` in the place of the game.
    DesktopShell(const std::string& cacheDir, const std::string& versionName, Receiver receiver);

    /// Delivers the answers still owed and ends the thread; later requests get none. The host calls it while the
    /// engine still exists, because answers go through its main-thread queue.
    void Stop();

    void CallFromCPP(const std::string& channel, const std::string& text) override;
    void CallFromCPP(const std::string& channel, const Texts& texts) override;
    void CallFromCPP(const std::string&, const Texts&, const Texts&, const Texts&) override {}

    std::string GetConsentStatus() override { return "NOT_REQUIRED"; }
    bool GdprApplies() override { return false; }
    bool DidntConsentAndNeedIt() override { return false; }

private:
    struct Request {
        std::string channel;
        Texts texts;
    };

    void _Serve(const std::stop_token& stop);

    Receiver _receiver;
    std::mutex _mutex;
    std::condition_variable_any _request_arrived;
    std::deque<Request> _requests;

    // Last, so that it ends before what it uses.
    std::jthread _thread;
};
