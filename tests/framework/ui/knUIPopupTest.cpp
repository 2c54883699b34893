/*
 * Checks popups from opening to removal: which one gets taps and the back key, when it lets go of
 * its button layer and callbacks, how it is laid out, and how tall content scrolls. The fixture
 * prepares popups without opening them; Show opens one and waits until its animation is over. An
 * open popup holds a button layer, and only controls on the current layer react, which the input
 * tests rely on. Geometry is read in world coordinates, so the whole popup is measured as it
 * stands on a screen of 500 by 720.
 */
#include "framework/ui/knUIPopup.h"

#include "engine/system/View.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "tests/framework/ui/UIFixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Size SCREEN{500, 720};
constexpr Vec2 SCREEN_CENTER{250, 360};
constexpr Vec2 BELOW_THE_PANEL{250, 20};

class knUIPopupTest : public testing::Test {
protected:
    // Returns a counted reference, so a test can still ask the popup about its state after it has
    // closed. The name prefixes the messages of its buttons, as in "ask:no".
    static Ref<knUIPopup> Question(const std::string& name = "ask", int layer = 1) {
        knUIPopup* popup = knUIPopup::Create(name);
        popup->params.text = "Really?";
        popup->params.buttons = knUIPopupButtons::YesNo;
        popup->params.layer = layer;
        return popup;
    }

    static Ref<knUIPopup> Scrolling(int lines) {
        const Ref<knUIPopup> popup = Question("long");
        // Starts at 1 because the question itself is the first line, so the text has exactly the
        // given number of lines.
        for (int line = 1; line < lines; ++line)
            popup->params.text += "\nAnother line";
        popup->params.scrollable_inner = true;
        popup->params.show_top_and_bottom_above_inner = true;
        return popup;
    }

    void Show(knUIPopup* popup) {
        popup->Open();
        Settle();
    }

    // Half a second outlasts the opening as well as the closing animation.
    void Settle() { app->AdvanceSeconds(0.5f); }
    static int Layer() { return knButtonLayerSelector::Get->GetCurrentLayer(); }
    static Rect Content(const knUIPopup* popup) { return knScenix::ComputeWorldBox(popup->GetInnerNode()); }
    // The border consists of named strips, of which the tests use "top" and "bottom"; scrolling
    // content shows between them.
    static Rect Slice(knUIPopup* popup, const char* name) {
        return knScenix::GetWorldBoundingBox(knScenix::GetNodeByNames(popup, {"popup small bg borders", name}));
    }

    static Rect Panel(const knUIPopup* popup) {
        Rect box;
        popup->GetBoundingBox(box);
        return box;
    }

    TestApp app{TestApp::Load::TextsAndSprites, SCREEN};
};

// Input

TEST_F(knUIPopupTest, SilencesTheScreenUntilItsButtonClosesIt) {
    Node* beneath =
        knUI::CreateButton(knUI::CreateMenu(&app.Mode()), "popup_button_red", "screen:go", knUIType::Advance);
    beneath->setPosition(BELOW_THE_PANEL);
    const Ref<knUIPopup> popup = Question();
    Show(popup);
    EXPECT_THAT(app.Game().ui_messages, ElementsAre(TestGame::UIMessage{"", knUIType::Popup}));

    // This tap must not get through, so the list of messages below starts with the popup's own.
    app->Tap(*beneath);
    app->Tap(*popup->GetButtonSprite(1));
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre("ask:no"));
    // Closing takes the popup off the open list at once, but it stays in the scene until its
    // animation ends.
    EXPECT_EQ(knUIPopup::FindOpenedPopupByName("ask"), nullptr);
    EXPECT_TRUE(popup->isRunning());

    // The layer is already free while the popup is still fading, so the screen reacts again
    // without waiting.
    app->Tap(*beneath);
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre("screen:go"));
    Settle();
    EXPECT_FALSE(popup->isRunning());
}

TEST_F(knUIPopupTest, TheBackKeyAddressesTheTopMost) {
    const Ref<knUIPopup> high = Question("high", 2), first = Question("first"), second = Question("second");
    high->params.back_closes = second->params.back_closes = true;
    // The one on the higher layer is opened first, so that order of opening and layer disagree.
    for (knUIPopup* popup : {high, first, second})
        Show(popup);

    // The layer decides first, so high closes although it is the oldest. Between the two on layer
    // 1 the newer one closes.
    app->PressBack();
    EXPECT_FALSE(high->IsOpen());
    EXPECT_EQ(Layer(), 1);
    app->PressBack();
    EXPECT_FALSE(second->IsOpen());
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre());
    // The remaining popup doesn't close on back, so it stays open and the key is passed on as a
    // message.
    app->PressBack();
    EXPECT_TRUE(first->IsOpen());
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre(knUI::BACK_MESSAGE));
}

TEST_F(knUIPopupTest, OnlyOneFingerOutsideThePanelClosesIt) {
    const Ref<knUIPopup> popup = Question();
    popup->params.tap_outside_closes = true;
    Show(popup);
    // The taller screen is needed for the last tap, which lies above the original height of 720.
    app.Resize({500, 900});

    app->Tap(*popup->GetTextLabel());
    // Two fingers outside the panel don't count as a tap.
    app->Pinch(BELOW_THE_PANEL, 100, 100);
    const Ref<knUIPopup> above = Question("above", 2);
    Show(above);
    // This tap is outside both panels, but the popup on layer 2 is current and keeps it from the
    // one below.
    app->Tap(BELOW_THE_PANEL);
    EXPECT_TRUE(popup->IsOpen());

    above->Close(true);
    app->Tap(Vec2{250, 880});
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(knUIPopupTest, OneThatIsClosingIgnoresEverything) {
    int closings = 0;
    const Ref<knUIPopup> popup = Question();
    popup->params.tap_outside_closes = true;
    popup->params.on_close = [&] {
        ++closings;
        // Closing again from within the callback must not run the callback a second time.
        popup->Close(true);
    };
    Show(popup);
    popup->Close();

    // Another popup makes the same layer current again.
    knUIPopup* next = knUIPopup::Create("next");
    // At the top it leaves the older popup's button and the space below free for the taps that
    // follow.
    next->params.position = knUIPosition::Top;
    next->Open();
    app->Tap(*popup->GetButtonSprite(0));
    app->Tap(BELOW_THE_PANEL);
    popup->Close();
    // Without this the test would prove nothing: the old popup has to be still in the scene while
    // it is tapped.
    ASSERT_TRUE(popup->isRunning());
    EXPECT_EQ(closings, 1);
    // A second release by the old popup would have taken the layer from the new one.
    EXPECT_EQ(Layer(), 1);
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre());
}

TEST_F(knUIPopupTest, HidesLowerPopupsWhileItIsOpen) {
    const Ref<knUIPopup> lower = Question("lower", 2), hiding = Question("hiding", 3), higher = Question("higher", 4);
    hiding->params.hide_lower_popups = true;
    for (knUIPopup* popup : {lower, hiding, higher})
        popup->Open();
    EXPECT_FALSE(lower->isVisible());
    EXPECT_TRUE(hiding->isVisible() && higher->isVisible());
    // The lower popup shows again as soon as closing begins, while the layer stays with the
    // highest.
    hiding->Close();
    EXPECT_TRUE(lower->isVisible());
    EXPECT_EQ(Layer(), 4);
}

// Lifetime

TEST_F(knUIPopupTest, NoneOutlivesItsGameMode) {
    const auto token = std::make_shared<int>();
    std::vector<std::string> closed;
    for (const std::string name : {"never opened", "closing", "first", "second"}) {
        const Ref<knUIPopup> popup = Question(name);
        // The callback holds a copy of the token, so its use count shows whether a popup with its
        // parameters is still alive.
        popup->params.on_close = [token, name, &closed] { closed.push_back(name); };
        if (name != "never opened")
            popup->Open();
    }
    // This one runs its callback now and is in the middle of its animation when the mode changes,
    // so the callback must not run again.
    knUIPopup::FindOpenedPopupByName("closing")->Close();

    app.Game().SetGameModeId(TestGame::FIRST_MODE + 1);
    app.FinishLoading();
    // The open ones are closed in order of opening, and the one that was never opened reports
    // nothing.
    EXPECT_THAT(closed, ElementsAre("closing", "first", "second"));
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(Layer(), 0);
}

TEST_F(knUIPopupTest, NoneOutlivesTheApplication) {
    const auto token = std::make_shared<int>();
    for (const char* name : {"never opened", "closing", "open"}) {
        // Long scrolling content brings a scroller into the popup as well, which also has to be
        // gone after the restart.
        const Ref<knUIPopup> popup = Scrolling(40);
        popup->params.name = name;
        popup->params.on_open = [token] {};
        if (popup->params.name != "never opened")
            popup->Open();
    }
    knUIPopup::FindOpenedPopupByName("closing")->Close();
    app.Restart();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
}

TEST_F(knUIPopupTest, OpeningItTwiceLeavesOnePopupHoldingOneLayer) {
    const Ref<knUIPopup> popup = Question();
    popup->params.additional_node = Box({10, 10});
    popup->Open();
    // The second opening logs an error and changes nothing: the additional node stays in the
    // scene, and one tap is enough to bring the layer back to 0.
    Show(popup);
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("already used popup"));
    EXPECT_TRUE(popup->params.additional_node->isRunning());
    app->Tap(*popup->GetButtonSprite(0));
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
    EXPECT_EQ(Layer(), 0);
}

// Layout

TEST_F(knUIPopupTest, ScalesItsTextByTheShapeOfTheScreen) {
    const float referenceLetter = knLoc::Get->GetLetterWidth(0x80);
    // A screen holds 13.9 letters across when narrow and 27.8 when wide, and the middle shape gets
    // 20.85, halfway between them. The factor 2 doubles the letters, so half as many fit.
    for (const auto& [screen, letters] :
         {std::pair{Size{300, 1000}, 13.9f}, {{500, 400}, 20.85f}, {{900, 300}, 27.8f}}) {
        app.Resize(screen);
        const float letterWidth = knUIPopup::ScaleDependingOnFontAndAspectRatio(2) * referenceLetter;
        EXPECT_NEAR(screen.width / letterWidth, letters / 2, 0.001f);
    }
}

TEST_F(knUIPopupTest, PlacesItsContentCentredOnAPaddedPanel) {
    using enum knUIPosition;
    for (const knUIPosition position : {Top, Middle, Bottom, MiddleShifted, TopLowered}) {
        const Ref<knUIPopup> popup = Question();
        popup->params.position = position;
        popup->params.offset = {0, 0.25f};
        Show(popup);

        const Rect content = Content(popup);
        const Rect panel = Panel(popup);
        // The margin is 0.02 * 720 = 14.4 between the content and the edge of the screen.
        const float inset = 0.02f * SCREEN.height + content.size.height / 2;
        // The offset of 0.25 matters only for the last two positions: MiddleShifted goes up by a
        // quarter of the panel's height, and TopLowered goes down by a quarter of the screen, from
        // 720 to 540.
        const std::map<knUIPosition, float> centers{{Top, 720 - inset},
                                                    {Middle, 360},
                                                    {Bottom, inset},
                                                    {MiddleShifted, 360 + panel.size.height / 4},
                                                    {TopLowered, 540 - inset}};
        EXPECT_TRUE(Near(content.center(), {250, centers.at(position)}));
        EXPECT_TRUE(Near(panel.center(), content.center()));
        // The panel is 0.96 of the width, 480, and adds 0.03 * 720 = 21.6 above and below the
        // content.
        EXPECT_TRUE(Near(panel.size, {480, content.size.height + 0.06f * SCREEN.height}));
    }
}

TEST_F(knUIPopupTest, KeepsToTheSafeAreaButTintsTheWholeFrame) {
    const Ref<knUIPopup> popup = Question();
    popup->params.position = knUIPosition::Bottom;
    popup->params.tap_outside_closes = true;
    Show(popup);
    Director::get().getView()->setSafeArea({{60, 100}, {400, 600}});
    app->Advance();

    // Margins are fractions of the safe area, not of the frame: 0.02 * 600 = 12 above its lower
    // edge, and 0.02 * 400 = 8 from its left one.
    EXPECT_NEAR(Content(popup).minY(), 100 + 0.02f * 600, NEAR_TOLERANCE);
    EXPECT_NEAR(Panel(popup).minX(), 60 + 0.02f * 400, NEAR_TOLERANCE);
    EXPECT_TRUE(Near(popup->getChildByName("popup fs bg")->getBoundingBox(), {{}, SCREEN}));
    // The point is outside the panel but also below the safe area, so it doesn't close the popup.
    // The next one lies inside the area and does.
    app->Tap(Vec2{250, 50});
    EXPECT_TRUE(popup->IsOpen());
    app->Tap(Vec2{450, 690});
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(knUIPopupTest, TakesItsWideWidthOnlyBeyondTheThreshold) {
    const Ref<knUIPopup> popup = knUIPopup::Create("empty");
    popup->params.vp_outer_width_landscape = 0.8f;
    popup->params.vp_outer_width_wide = 0.5f;
    popup->params.extra_bg_height = 7;
    Show(popup);
    // The shape is 1.7 here and gives 0.8 * 850 = 680. At 1.78 the wide value takes over with 0.5
    // * 890 = 445. The height stays 0.06 * 500 + 7 = 37.
    app.Resize({850, 500});
    EXPECT_TRUE(Near(Panel(popup).size, {680, 37}));
    app.Resize({890, 500});
    EXPECT_TRUE(Near(Panel(popup).size, {445, 37}));
}

TEST_F(knUIPopupTest, SpreadsButtonsOfOneSize) {
    struct Case {
        const char* text;
        float max_spacing;
        std::optional<float> pitch_in_buttons; ///< Nothing: a third of the panel.
    };
    // The distance between centres starts at a third of the panel, 480 / 3 = 160. A maximum above
    // 0 caps it at that many button widths, but it never falls below 1.05 widths, so the long
    // labels in rows two and three end at 1.05 with or without a cap.
    for (const Case& row :
         {Case{"ii", 0, {}}, {"Much longer", 0, 1.05f}, {"Much longer", 1.2f, 1.05f}, {"ii", 1.1f, 1.1f}}) {
        const Ref<knUIPopup> popup = Question();
        popup->params.buttons = {{"i", "a"}, {row.text, "b"}};
        popup->params.max_button_spacing = row.max_spacing;
        popup->Open();

        const Rect left = knScenix::GetWorldBoundingBox(popup->GetButtonSprite(0));
        const Rect right = knScenix::GetWorldBoundingBox(popup->GetButtonSprite(1));
        const Size text =
            knScenix::GetWorldBoundingBox(popup->GetButtonSprite(1)->getChildByTag(knUIPopup::BUTTON_LABEL_TAG)).size;
        // The second label is the wider one, and it sets the size of both buttons, including the
        // one that shows "i".
        EXPECT_TRUE(Near(left.size, {text.width + 1.05f * text.height, 2.1f * text.height}));
        EXPECT_TRUE(Near(right.size, left.size));
        const float pitch = row.pitch_in_buttons ? *row.pitch_in_buttons * left.size.width : 160;
        EXPECT_NEAR(left.center().x, 250 - pitch / 2, NEAR_TOLERANCE) << row.text;
        EXPECT_NEAR(right.center().x, 250 + pitch / 2, NEAR_TOLERANCE) << row.text;
    }
}

TEST_F(knUIPopupTest, FitsTheAdditionalNodeBetweenButtonsAndText) {
    const Ref<knUIPopup> popup = Question();
    popup->params.text = "<color=#ff0000>Two\nlines</color>";
    Node* node = popup->params.additional_node = Node::create();
    // The content lies off the node's origin, so placing the node has to go by its measured box.
    Box({10, 10}, node, {-5, -40});
    popup->params.additional_node_height = 3;
    Show(popup);

    const Rect text = popup->GetTextLabel()->getBoundingBox();
    const Rect box = knScenix::ComputeBoxInParent(node);
    // The text has two lines, so half of its height is the unit for the node's height and for both
    // gaps.
    const float line = text.size.height / 2;
    EXPECT_NEAR(box.size.height, 3 * line, NEAR_TOLERANCE);
    EXPECT_NEAR(text.minY() - box.maxY(), 0.4f * line, NEAR_TOLERANCE);
    EXPECT_NEAR(box.minY() - knScenix::ComputeBoxInParent(popup->GetButtonsMenu()).maxY(), 0.4f * line, NEAR_TOLERANCE);
}

TEST_F(knUIPopupTest, AResizeWhileItOpensLeavesItPlacedAndOpaque) {
    const Ref<knUIPopup> popup = Question();
    popup->Open();
    // The popup starts half the height of its content above its goal and slides down from there.
    EXPECT_TRUE(Near(Panel(popup).center(), SCREEN_CENTER + Vec2{0, Content(popup).size.height / 2}));
    // Two frames leave the animation in the middle, so the resize has something to interrupt.
    app->Advance(2);

    app.Resize({800, 500});
    EXPECT_TRUE(Near(Panel(popup).center(), {400, 250}));
    EXPECT_EQ(popup->GetInnerNode()->getOpacity(), OPAQUE);
    EXPECT_EQ(popup->GetBackgroundNode()->getOpacity(), OPAQUE);
    // The tint has its own, partly transparent goal, so it is checked after the animation instead
    // of right after the resize.
    Settle();
    const Node* tint = popup->getChildByName("popup fs bg");
    EXPECT_EQ(tint->getOpacity(), knUIPopup::DEFAULT_FULLSCREEN_BG_COLOR.a);
    EXPECT_TRUE(Near(tint->getBoundingBox(), {{}, {800, 500}}));

    popup->Close();
    // A resize during closing must not bring the popup back or keep it from leaving.
    app.Resize(SCREEN);
    Settle();
    EXPECT_FALSE(popup->isRunning());
}

// Scrolling

TEST_F(knUIPopupTest, TallContentScrollsFromItsTopToItsButtons) {
    const Ref<knUIPopup> popup = Scrolling(30);
    Size middleSlice;
    Node* fixed = Node::create();
    popup->params.additional_fixed_nodes = {
        {fixed, knUIPosition::Middle, [&] { middleSlice = knScenix::GetWorldBoundingBox(fixed->getParent()).size; }}};
    Show(popup);
    // Thirty lines don't fit, so the panel takes the full height.
    EXPECT_TRUE(Near(Panel(popup), {{10, 0}, {480, 720}}));
    EXPECT_TRUE(Near(middleSlice, {480, Slice(popup, "top").minY() - Slice(popup, "bottom").maxY()}));
    EXPECT_NEAR(Content(popup).maxY(), Slice(popup, "top").minY(), NEAR_TOLERANCE);

    // Four drags of 500 are more than enough to reach the end, and two seconds let the last fling
    // spring back to the limit.
    for (int fling = 0; fling < 4; ++fling)
        app->Drag({250, 100}, {250, 600});
    app->AdvanceSeconds(2);
    EXPECT_NEAR(Content(popup).minY(), Slice(popup, "bottom").maxY(), NEAR_TOLERANCE);
    // The buttons scroll with the content, so this one can be tapped only after the way down.
    app->Tap(*popup->GetButtonSprite(0));
    EXPECT_THAT(app.Game().TakeUITexts(), ElementsAre("long:yes"));
}

TEST_F(knUIPopupTest, ContentThatFitsStaysAboveTheBorders) {
    const Ref<knUIPopup> popup = Scrolling(2);
    Show(popup);
    app->Drag(SCREEN_CENTER, {250, 600});
    EXPECT_TRUE(Near(Content(popup).center(), SCREEN_CENTER));
    // The last child is drawn on top. The borders go above the content only if it has to scroll,
    // even though the popup asks for it.
    EXPECT_EQ(popup->getChildren().back(), popup->GetInnerNode());
}

TEST_F(knUIPopupTest, SurvivesAResizeInMidDragAndAClosingInMidSpring) {
    const Ref<knUIPopup> popup = Scrolling(30);
    Show(popup);
    const int finger = app->Press(SCREEN_CENTER);
    // Three separate moves with a frame each let the scroller detect the finger and follow it, so
    // that the drag is still going on at the resize.
    for (const float y : {360.0f, 450.0f, 550.0f}) {
        app->Move(finger, {250, y});
        app->Advance();
    }
    ASSERT_TRUE(popup->IsSwipeActive());
    app.Resize({480, 700});
    app->Release(finger);
    Settle();
    // The resize drops the drag, and the content is back at its beginning, flush with the lower
    // edge of the top strip.
    EXPECT_NEAR(Content(popup).maxY(), Slice(popup, "top").minY(), NEAR_TOLERANCE);

    // Pulls the content down beyond its beginning, so it is springing back when the popup closes.
    app->Drag(SCREEN_CENTER, {250, 100});
    // Measured against the panel, because the popup as a whole may move while it closes. An
    // unchanged offset means that the spring has stopped.
    const float offset = Content(popup).maxY() - Panel(popup).maxY();
    popup->Close();
    app->AdvanceSeconds(0.25f);
    EXPECT_NEAR(Content(popup).maxY() - Panel(popup).maxY(), offset, NEAR_TOLERANCE);
    Settle();
    EXPECT_FALSE(popup->isRunning());
}

} // namespace
