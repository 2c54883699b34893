#pragma once

#include "framework/core/knSingleton.h"

#include <string>
#include <vector>

/// The application shell as native code sees it: whoever hosts the game and performs the platform's services.
/// A host installs its shell by constructing it, after the Director and before the application object, and destroys
/// the three in reverse order. While there is none, `Get` is null and messages to the platform go nowhere.
///
/// Everything here is called on the main thread, the messages through `knGame::CallToPlatform`. The shell talks back
/// through `knGame::CallFromPlatform`, from any thread.
class knShell : public knSingleton<knShell> {
public:
    using Texts = std::vector<std::string>;

    virtual ~knShell() = default;

    virtual void CallFromCPP(const std::string& channel, const std::string& text) = 0;
    virtual void CallFromCPP(const std::string& channel, const Texts& texts) = 0;
    virtual void CallFromCPP(const std::string& channel, const Texts& first, const Texts& second,
                             const Texts& third) = 0;

    virtual std::string GetConsentStatus() = 0;
    virtual bool GdprApplies() = 0;

    /// True when the player had to be asked and said no, which rules out personalised ads.
    virtual bool DidntConsentAndNeedIt() = 0;

protected:
    knShell() : knSingleton(this) {}
};
