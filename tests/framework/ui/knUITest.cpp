/*
 * Drives menus, buttons and popups through a running test application and checks what comes out:
 * the texts that reach the game, the popups left open, the errors logged and the pictures shown.
 * Messages come either from simulated taps on buttons or straight from a call to knUI::UICallback.
 * The sent texts gather until TakeUITexts is called, so one expectation can check a whole series
 * of taps, in order.
 */
#include "framework/ui/knUI.h"

#include "engine/scene/Sprite.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "framework/ui/knUIPopup.h"
#include "tests/framework/ui/UIFixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class knUITest : public testing::Test {
protected:
    // Each call makes a menu of its own, so the layer applies to this button alone. The position
    // is fixed, so the buttons of several calls lie on top of one another and one tap covers them
    // all.
    knUILayoutableMenuItemSprite* AddButton(const std::string& message, int layer = 0) {
        knUILayoutableMenu* menu = knUI::CreateMenu(&app.Mode());
        menu->SetInputLayer(layer);
        auto* button = knUI::CreateButton(menu, "popup_button_green", message, knUIType::Normal);
        button->setPosition({250, 360});
        app->Advance();
        return button;
    }

    TestApp app{TestApp::Load::TextsAndSprites};
};

TEST_F(knUITest, AMessageClosesThePopupThatItNamesAndGoesOn) {
    struct Case {
        std::string name, message;
        bool close_on_button, closes;
    };
    // The last colon ends the popup's name: "a:b:ok" closes "a:b" but not "a", and "a" without a
    // colon closes nothing. The last two rows straddle a length limit: a message of 63 characters
    // still closes, one of 64 does not. Closing or not, the text goes on to the game.
    for (const Case& row : {Case{"a", "a:ok", true, true},
                            {"a", "a:ok", false, false},
                            {"a", "a", true, false},
                            {"a", "a:b:ok", true, false},
                            {"a:b", "a:b:ok", true, true},
                            {"a", "a:" + std::string(61, 'x'), true, true},
                            {"a", "a:" + std::string(62, 'x'), true, false}}) {
        // The reference keeps the popup alive past its closing, since IsOpen is asked afterwards.
        const Ref<knUIPopup> popup = knUIPopup::Create(row.name)->Open();
        popup->params.close_on_button = row.close_on_button;
        EXPECT_TRUE(knUI::UICallback(row.message, knUIType::Normal));
        EXPECT_EQ(popup->IsOpen(), !row.closes) << row.message;
        EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre(row.message));
        // Rows that expect no closing leave their popup open, which would otherwise still be there
        // for the next row.
        knUIPopup::ForceCloseAllPopups();
    }
}

TEST_F(knUITest, AdMessagesNeverReachTheApplication) {
    EXPECT_FALSE(knUI::UICallback("knAds without an action", knUIType::Silent));
    // Shares its first four letters with the message above, yet passes, so the prefix has to match
    // in full.
    EXPECT_TRUE(knUI::UICallback("knAd", knUIType::Silent));
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre("knAd"));
}

TEST_F(knUITest, TheQuitPopupQuitsOnYesAndOnTheBackKey) {
    const auto ask = [this] {
        knUI::ShowQuitPopup();
        app->AdvanceSeconds(0.5f);
        return knUIPopup::FindTopMostPopup();
    };
    app->Tap(*ask()->GetButtonSprite(1));
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened() || Director::get().hasEnded());
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre());

    app->Tap(*ask()->GetButtonSprite(0));
    EXPECT_TRUE(Director::get().hasEnded());

    // The application has ended by now, so the back key needs a new one for its result to mean
    // anything.
    app.Restart();
    knUIPopup* below = knUIPopup::Create("below");
    // This popup would take the back key too, so the quit popup has to get it first by being on
    // top.
    below->params.back_closes = true;
    below->Open();
    ask();
    app->PressBack();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(knUITest, AnUnhandledMessageIsReportedUnlessItOnlyCloses) {
    app.Mode().handles_messages = false;
    app->Tap(*AddButton("nobody:cares"));
    // Both kinds close on their button, but only Ok sends "note:ok", so the log holds one popup
    // error and not two.
    for (const auto& buttons : {knUIPopupButtons::Ok, knUIPopupButtons::OkNoUIMessage}) {
        knUIPopup* popup = knUIPopup::Create("note");
        popup->params.buttons = buttons;
        popup->Open();
        app->AdvanceSeconds(0.5f);
        app->Tap(*popup->GetButtonSprite(0));
        EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
    }
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre("unhandled ui message nobody:cares (button)", "unhandled ui message note:ok (popup)"));
}

TEST_F(knUITest, OnlyTheMenuOfTheHighestActiveLayerReacts) {
    const Node* button = AddButton("zero");
    AddButton("one", 1);
    AddButton("three", 3);
    knButtonLayerSelector& layers = *knButtonLayerSelector::Get;

    // The layers become {-5}, {-5, 1}, {-5, 1, 3} and {-5, 1, 1, 3}, giving zero, one, three,
    // three: layer 0 still reacts when only a lower one is added.
    for (const int layer : {-5, 1, 3, 1}) {
        layers.Add(layer);
        app->Tap(*button);
    }
    // A layer added twice has to be removed twice: without 3 and one of the 1s, layer 1 still
    // leads. Removing 7, which was never added, changes nothing, and the last 1 hands the taps
    // back to zero.
    for (const int layer : {3, 1, 7, 1}) {
        layers.Remove(layer);
        app->Tap(*button);
    }
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre("zero", "one", "three", "three", "one", "one", "one", "zero"));
}

TEST_F(knUITest, DisablingAllMenusDropsAHeldButtonAndCanBeUndoneWhileMenusAreMade) {
    const auto* button = AddButton("go");
    const int finger = app->Press(TestEngine::CenterOf(*button));
    // Disabling twice and enabling once leaves the menus enabled, so the calls are not counted. A
    // menu is made before each call, so the set of menus changes between disabling and enabling.
    for (const bool disable : {true, true, false}) {
        knUI::CreateMenu(&app.Mode());
        knButtonLayerSelector::Get->DisableAllMenus(disable);
    }
    app->Release(finger);
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre());
    app->Tap(*button);
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre("go"));
}

TEST_F(knUITest, AButtonsPicturesFollowFromTheirName) {
    auto* button = AddButton("go");
    EXPECT_NE(button->getPressedImage(), nullptr);
    // The button had a pressed picture from its first name, which must go rather than linger
    // beside the new one.
    button->UpdateSprites("popup_bg.png");
    EXPECT_EQ(button->getPressedImage(), nullptr);

    const Animation* animation = CacheAnimation("spin", 3);
    button->UpdateSprites("spin");
    app->Step(0.45f);
    EXPECT_EQ(static_cast<Sprite*>(button->getNormalImage())->getSpriteFrame(), animation->getFrames()[1]);
}

TEST_F(knUITest, AHeldButtonSinksItsFaceOrDims) {
    auto* button = AddButton("go");
    button->setNormalImage(Box({100, 100}));
    Node* face = Box({}, button, {0, 20});
    face->setTag(knMenuItemSprite::SPECIAL_NODE_TAG);

    button->SetMoveMode();
    int finger = app->Press(TestEngine::CenterOf(*button));
    // The face sinks by 7.4 while held, from 20 to 12.6, and must return to exactly 20.
    EXPECT_TRUE(Near(face->getPosition(), {0, 12.6f}));
    app->Release(finger);
    EXPECT_TRUE(Near(face->getPosition(), {0, 20}));

    // Neither value is full opacity, so the released state must come from the 250 given here and
    // not from a default.
    button->SetMode(knMenuItemSprite::Mode::Opacity, 250, 100);
    finger = app->Press(TestEngine::CenterOf(*button));
    EXPECT_EQ(button->getNormalImage()->getOpacity(), 100);
    app->Release(finger);
    EXPECT_EQ(button->getNormalImage()->getOpacity(), 250);
}

} // namespace
