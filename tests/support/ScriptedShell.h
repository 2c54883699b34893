#pragma once

#include "framework/core/knShell.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <utility>

/// A shell that records what it is sent and says only what a test tells it to.
class ScriptedShell : public knShell {
public:
    enum class Form { Text, List, ThreeLists };

    struct Message {
        std::string channel;
        /// Three lists are recorded one after the other.
        Texts texts;
        Form form = Form::List;

        bool operator==(const Message&) const = default;
    };

    using Responder = std::function<void(const Texts& texts)>;

    /// The answers to the consent queries.
    std::string consent_status = "NOT_REQUIRED";
    bool gdpr_applies = false;
    bool didnt_consent_and_need_it = false;

    /// Every message not yet taken, oldest first.
    const std::vector<Message>& Messages() const { return _messages; }
    std::vector<Message> TakeMessages() { return std::exchange(_messages, {}); }

    /// Takes the messages of one channel and returns their texts.
    std::vector<Texts> Take(const std::string& channel);

    /// Has `responder` hear every later message on the channel; an empty one ends that.
    void OnMessage(const std::string& channel, Responder responder) { _responders[channel] = std::move(responder); }

    /// Sends a message to the application from a thread of the shell's own. A queued one arrives in the next frame.
    static void Send(const std::string& name, const Texts& texts);

    void CallFromCPP(const std::string& channel, const std::string& text) override;
    void CallFromCPP(const std::string& channel, const Texts& texts) override;
    void CallFromCPP(const std::string& channel, const Texts& first, const Texts& second, const Texts& third) override;
    std::string GetConsentStatus() override { return consent_status; }
    bool GdprApplies() override { return gdpr_applies; }
    bool DidntConsentAndNeedIt() override { return didnt_consent_and_need_it; }

private:
    void _Receive(const Message& message);

    std::vector<Message> _messages;
    std::map<std::string, Responder> _responders;
};

void PrintTo(const ScriptedShell::Message& message, std::ostream* out);
