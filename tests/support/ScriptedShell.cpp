/*
 * Records each message sent to the shell, with the form it came in, and then lets a test's
 * responder react to it. The CallFromCPP overloads only build the Message and share _Receive,
 * while Send goes the other way, into the game.
 */
#include "tests/support/ScriptedShell.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"

#include <ostream>
#include <thread>

std::vector<knShell::Texts> ScriptedShell::Take(const std::string& channel) {
    std::vector<Texts> taken;
    // TakeMessages has emptied the list before the loop starts, so messages of other channels can
    // be put back into it, in their old order.
    for (Message& message : TakeMessages()) {
        if (message.channel == channel)
            taken.push_back(std::move(message.texts));
        else
            _messages.push_back(std::move(message));
    }
    return taken;
}

void ScriptedShell::Send(const std::string& name, const Texts& texts) {
    // The join keeps the captured references valid for as long as the thread uses them.
    std::thread([&] { knGame::CallFromPlatform(name, texts); }).join();
}

void ScriptedShell::CallFromCPP(const std::string& channel, const std::string& text) {
    _Receive({channel, {text}, Form::Text});
}

void ScriptedShell::CallFromCPP(const std::string& channel, const Texts& texts) {
    _Receive({channel, texts, Form::List});
}

void ScriptedShell::CallFromCPP(const std::string& channel, const Texts& first, const Texts& second,
                                const Texts& third) {
    Texts texts;
    for (const Texts* list : {&first, &second, &third})
        texts.insert(texts.end(), list->begin(), list->end());
    _Receive({channel, texts, Form::ThreeLists});
}

void ScriptedShell::_Receive(const Message& message) {
    _messages.push_back(message);
    // The message is already recorded when the responder runs, so the responder can find or take
    // it. Calling a copy lets a responder replace itself through OnMessage.
    if (const Responder responder = _responders[message.channel])
        responder(message.texts);
}

void PrintTo(const ScriptedShell::Message& message, std::ostream* out) {
    *out << message.channel << " [" << knGenerics::Join(message.texts, ", ") << "] in form "
         << static_cast<int>(message.form);
}
