/*
 * Carries text messages between the game and the platform shell. Outgoing calls go to the shell's
 * CallFromCPP and are dropped while there is no shell. Incoming ones end in the CallFromPlatform
 * that takes a list, which stores a few plain values itself and queues the rest for _Dispatch on
 * the main thread. _Reply and _ReplyComplex raise such incoming calls from within the program, at
 * once or after a delay.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "framework/core/knGame.h"
#include "framework/core/knShell.h"

void knGame::CallToPlatform(const std::string& channel, const std::string& text) {
    if (knShell::Get)
        knShell::Get->CallFromCPP(channel, text);
}

void knGame::CallToPlatform(const std::string& channel, const Texts& texts) {
    if (knShell::Get)
        knShell::Get->CallFromCPP(channel, texts);
}

void knGame::CallToPlatform(const std::string& channel, std::initializer_list<std::string> texts) {
    CallToPlatform(channel, Texts(texts));
}

void knGame::CallToPlatform(const std::string& channel, const Texts& first, const Texts& second, const Texts& third) {
    if (knShell::Get)
        knShell::Get->CallFromCPP(channel, first, second, third);
}

void knGame::CallFromPlatform(const std::string& name, const Texts& texts) {
    const std::string first = texts.empty() ? std::string() : texts.front();
    // These three values are stored before the call returns. Other messages wait in the main
    // thread's queue, so the lambda holds its own copies of the name and the texts.
    if (name == "cachedir")
        _cache_dir.Set(first);
    else if (name == "version_name")
        _version_name.Set(first);
    else if (name == "googleplay_instant")
        _googleplay_instant = first == "1";
    else
        RunOnMainThread([name, texts] { _Dispatch(name, texts); });
}

void knGame::CallFromPlatform(const std::string& name, const std::string& first, const std::string& second,
                              const std::string& third, const std::string& fourth) {
    // The first text goes in even when it is empty, but of the others only the filled ones do:
    // "a", "", "c", "" arrives as the list "a", "c".
    Texts texts{first};
    for (const std::string* text : {&second, &third, &fourth}) {
        if (!text->empty())
            texts.push_back(*text);
    }
    CallFromPlatform(name, texts);
}

void _Reply(float delay, std::function<void()> function) {
    namespace actions = engine::actions;
    // A delayed reply runs as an action of the scene, so it needs one; with a delay of 0 or less
    // the function runs before _Reply returns.
    if (delay > 0)
        knGame::Get->GetScene()->runAction(
            actions::sequence({actions::delay(delay), actions::call(std::move(function))}));
    else
        function();
}

void _ReplyComplex(float delay, const std::string& name, const std::string& first, const std::string& second,
                   const std::string& third, const std::string& fourth) {
    // Captures by copy, because the referenced texts may be gone when a delayed reply runs.
    _Reply(delay, [=] {
        if (second.empty())
            knGame::CallFromPlatform(name, {first});
        else
            knGame::CallFromPlatform(name, first, second, third, fourth);
    });
}
