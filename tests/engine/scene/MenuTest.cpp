/*
 * Presses, drags and taps buttons and checks which of them fire. Each button sits in a menu of its
 * own and adds its letter to one shared string, so the string gives both the count and the order.
 * Later buttons lie above earlier ones, and a button fires on the release, which leaves room for a
 * test to change the scene while a finger is down.
 */
#include "engine/scene/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/MenuItemSprite.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class MenuTest : public EngineFixture {
protected:
    /// A button of 20 by 20 in a menu of its own, which writes its letter down when it fires.
    MenuItem* AddButton(char letter, Vec2 center) {
        MenuItem* item = MenuItem::create([this, letter] { fired += letter; });
        item->setContentSize({20, 20});
        item->setPosition(center);
        test.Add(Menu::create())->addChild(item);
        return item;
    }

    // The item must still be in its menu: the parent is dereferenced and cast without a check.
    static Menu& MenuOf(const MenuItem* item) { return static_cast<Menu&>(*item->getParent()); }

    std::string fired;
};

} // namespace

TEST_F(MenuTest, AnItemIsPressedWhileTheFingerIsOnItAndFiresWhenItLiftsThere) {
    const MenuItem* item = AddButton('a', {30, 70});
    const int finger = test.Press({30, 70});
    EXPECT_TRUE(item->isPressed());
    // The menu leaves the touch in the dispatcher's list, so it has not claimed it exclusively.
    EXPECT_EQ(director.getEvents().getTouches().size(), 1u);
    // The button covers 20 to 40 across and 60 to 80 up, so this is outside it and {35, 75} is
    // inside again.
    test.Move(finger, {30, 30});
    EXPECT_FALSE(item->isPressed());
    test.Move(finger, {35, 75});
    // A second finger on a held button neither fires it nor lets it go.
    test.Tap({30, 70});
    EXPECT_TRUE(item->isPressed());
    EXPECT_EQ(fired, "");
    test.Release(finger);
    EXPECT_FALSE(item->isPressed());
    EXPECT_EQ(fired, "a");

    // Leaving the button before the release, coming onto it from outside and touching it as a
    // gesture all fire nothing, so the string stays at one letter.
    test.Drag({30, 70}, {30, 30});
    test.Drag({30, 30}, {30, 70});
    test.Release(test.Press({30, 70}, TouchKind::Gesture));
    EXPECT_EQ(fired, "a");
}

TEST_F(MenuTest, TheTopmostItemThatCanBeTouchedWins) {
    AddButton('a', {50, 50});
    MenuItem* b = AddButton('b', {50, 50});
    MenuItem* c = AddButton('c', {50, 50});
    MenuItem* d = AddButton('d', {50, 50});
    test.Tap(*d);
    d->setVisible(false);
    // `d` serves as the place to tap; being hidden, it lets the touch through to `c`. Each step
    // then takes away the topmost button that is left.
    test.Tap(*d);
    MenuOf(c).setEnabled(false);
    test.Tap(*d);
    MenuOf(b).setVisible(false);
    test.Tap(*d);
    EXPECT_EQ(fired, "dcba");
}

TEST_F(MenuTest, AnItemsOwnBoxWinsOverTheTouchAreaOfANeighbour) {
    AddButton('a', {30, 50});
    AddButton('b', {52, 50})->setTouchScale(2);
    // At 38 the touch is in the box of `a`, 20 to 40, and also in the doubled area of `b`, 32 to
    // 72. The box wins although `b` lies above. At 41 there is just the area of `b`, whose own box
    // begins at 42.
    test.Tap({38, 50});
    test.Tap({41, 50});
    EXPECT_EQ(fired, "ab");
}

TEST_F(MenuTest, AHeldItemThatIsTakenAwayDoesNotFire) {
    const std::function<void(MenuItem*)> interruptions[] = {
        [](MenuItem* item) { MenuOf(item).setEnabled(false); },
        [](MenuItem* item) { MenuOf(item).setVisible(false); },
        [](MenuItem* item) { MenuOf(item).removeFromParent(); },
        [](MenuItem* item) { item->removeFromParent(); },
        [](MenuItem*) { Director::get().getEvents().cancelTouches(); },
    };
    for (const auto& interrupt : interruptions) {
        // The reference keeps the item alive after it leaves its menu, so that its state can still
        // be asked for below.
        const Ref<MenuItem> item = AddButton('a', {50, 50});
        const int finger = test.Press({50, 50});
        test.Advance();
        ASSERT_TRUE(item->isPressed());
        interrupt(item);
        test.Release(finger);
        EXPECT_FALSE(item->isPressed());
        EXPECT_EQ(fired, "");
    }
}

TEST_F(MenuTest, ACallbackMayRemoveItsButtonItsMenuOrTheScene) {
    const std::function<void(MenuItem*)> removals[] = {
        [](MenuItem* item) { item->setCallback({}); },
        [](MenuItem* item) { item->removeFromParent(); },
        [](MenuItem* item) { MenuOf(item).removeFromParent(); },
        [](MenuItem*) { Director::get().stopScene(); },
    };
    for (const auto& remove : removals) {
        MenuItem* item = AddButton('-', {50, 50});
        // Removing the button or its callback may destroy this function while it runs. The text is
        // too long for a string's inner buffer, so reading it after the removal touches heap
        // memory that would be freed by then if the menu did not keep the callback alive.
        item->setCallback([this, item, remove, word = std::string("long enough for the heap")] {
            remove(item);
            fired += word.front();
        });
        test.Tap({50, 50});
        // Finds no callback left to run, so each of the four rounds adds a single "l".
        test.Tap({50, 50});
    }
    EXPECT_EQ(fired, "llll");
}

TEST_F(MenuTest, AnImageButtonShowsTheImageOfItsState) {
    MenuItemSprite* button = MenuItemSprite::create(SpriteOf({"RR", "RR"}), SpriteOf({"GG", "GG"}), {});
    button->setPosition({2, 1});
    test.Add(Menu::create())->addChild(button);
    EXPECT_EQ(Corner(4, 1), Rows{".RR."});
    const int finger = test.Press({2, 1});
    EXPECT_EQ(Corner(4, 1), Rows{".GG."});
    test.Release(finger);
    // The third image was left out, so a disabled button falls back to its normal one.
    button->setEnabled(false);
    EXPECT_EQ(Corner(4, 1), Rows{".RR."});
}
