/*
 * Checks the order in which resolution listeners are told of a change, and that the list may
 * change while it is being walked.
 */
#include "framework/core/knResolutionChangeListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Appends its letter to a shared string by default; a test may swap on_change to act in the middle
// of a notification.
struct Listener : knResolutionChangeListener {
    std::function<void()> on_change;
    int priority;

    Listener(std::string& calls, char name, int ownPriority = 0)
        : on_change([&calls, name] { calls += name; }), priority(ownPriority) {}

    void OnResolutionChange() override { on_change(); }
    int GetRCLPriority() const override { return priority; }
};

TEST(knResolutionChangeListener, PriorityComesFirstEvenForTheNewest) {
    std::string calls;
    const Listener a(calls, 'a'), p(calls, 'P', 1), b(calls, 'b'), q(calls, 'Q', 1);
    knResolutionChangeListener::NotifyAll();
    EXPECT_EQ(calls, "PQab");
}

TEST(knResolutionChangeListener, AListenerMayReplaceAnotherAtTheSameAddress) {
    std::string calls;
    Listener screen(calls, 's');
    std::optional<Listener> child(std::in_place, calls, 'o');
    const Listener last(calls, 'l');

    // The new child occupies the address of the old one but registers behind "last". It sits out
    // the round in which it was created, so an address alone does not identify a listener, and in
    // the next round it comes after "l".
    screen.on_change = [&] { child.emplace(calls, 'n'); };
    knResolutionChangeListener::NotifyAll();
    EXPECT_EQ(calls, "l");

    screen.on_change = [] {};
    knResolutionChangeListener::NotifyAll();
    EXPECT_EQ(calls, "lln");
}

} // namespace
