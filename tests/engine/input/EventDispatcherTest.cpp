/*
 * Sends touches through the director's dispatcher and checks who hears them, in which order, and
 * where they land in design units. Listeners and nodes write letters into one shared string, so a
 * single comparison covers both who was asked and the order. Listeners last as long as their
 * Subscription, which each test therefore keeps in a variable.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/system/View.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class EventDispatcherTest : public EngineFixture {
protected:
    // Writes its letter when it is asked about a touch, and a slash and its letter when that touch
    // ends, so the string also tells which node got the touch.
    class Claimer : public Node {
    public:
        Claimer(std::string& heard, char letter, TouchClaim claim) : _heard(heard), _letter(letter), _claim(claim) {
            setTouchEnabled(true);
        }

    private:
        TouchClaim onTouchBegan(const Touch&) override {
            _heard += _letter;
            return _claim;
        }
        void onTouchEnded(const Touch&) override { _heard += {'/', _letter}; }

        std::string& _heard;
        char _letter;
        TouchClaim _claim;
    };

    Subscription Listen(char letter, int priority) {
        return events.addTouchListener({.began = [=, this](const Touch&) { heard += letter; }}, priority);
    }

    EventDispatcher& events = director.getEvents();
    std::string heard;
};

} // namespace

TEST_F(EventDispatcherTest, AsksListenersByPriorityThenNodesFromTheTopUntilOneClaims) {
    const Subscription listeners[] = {Listen('2', -1), Listen('1', -100)};
    test.Add(make<Claimer>(heard, 'z', TouchClaim::Shared));
    Node* parent = test.Add(make<Claimer>(heard, 'b', TouchClaim::None));
    parent->addChild(make<Claimer>(heard, 'a', TouchClaim::None));
    parent->addChild(make<Claimer>(heard, 'c', TouchClaim::Shared), -1);
    // Priority -100 comes before -1, hence "12". Then `a` lies above its parent `b`, and `c` below
    // it because of its order of -1. `c` claims the touch, so `z`, which was added first and lies
    // lowest, is not asked, and the end goes to `c` alone.
    test.Tap({1, 1});
    EXPECT_EQ(heard, "12abc/c");
}

TEST_F(EventDispatcherTest, ACapturedTouchIsLeftOutOfTheList) {
    // Pressed before there is a node to claim it, so this touch stays in the list.
    const int shared = test.Press({1, 1});
    test.Add(make<Claimer>(heard, 'a', TouchClaim::Exclusive));
    test.Press({2, 2});
    ASSERT_EQ(events.getTouches().size(), 1u);
    EXPECT_EQ(events.getTouches()[0].id, shared);
}

TEST_F(EventDispatcherTest, ListenersMayComeAndGoDuringAnEvent) {
    Subscription second = Listen('2', 2);
    Subscription late;
    Subscription first = events.addTouchListener({.began =
                                                      [&](const Touch&) {
                                                          // The listener drops its own subscription while it
                                                          // runs and goes on using its captures, so the
                                                          // dispatcher must keep the function until it
                                                          // returns.
                                                          first = second = nullptr;
                                                          late = Listen('4', 4);
                                                          heard += '1';
                                                      }},
                                                 1);
    const Subscription third = Listen('3', 3);
    test.Tap({1, 1});
    test.Tap({1, 1});
    // The first tap gives "13": the second listener is gone before its turn, and the new one waits
    // for the next event. The second tap gives "34".
    EXPECT_EQ(heard, "1334");
}

TEST_F(EventDispatcherTest, AForcedDesignSizeScalesTouchesAndDrawingAlike) {
    // Fifty units cover the frame's width, so the middle half of the hundred units of height shows.
    director.getView()->setDesignSize({50, 100});
    // Two pixels make a unit, so x is 3 / 2 = 1.5 and the touch is 99 / 2 = 49.5 units below the
    // top edge. Heights 25 to 75 show: 75 - 49.5 = 25.5 from below, and 100 - 25.5 = 74.5 from
    // above.
    events.touchBegan(1, {3, 99});
    EXPECT_EQ(events.getTouches().at(0).location, (Vec2{1.5f, 25.5f}));
    EXPECT_EQ(events.getTouches().at(0).location_in_view, (Vec2{1.5f, 74.5f}));
    Place(SpriteOf({"R"}), {1, 25});
    EXPECT_EQ(Corner(5, 3), (Rows{".....", "..RR.", "..RR."}));
}
