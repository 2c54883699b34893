/*
 * Runs the overlay layer in a game and checks how it shares input with the game, draws at other
 * design sizes and survives being closed, reopened or moved to another scene. The fixture opens
 * the overlay, and OverlayDriver finds and works its widgets. Taps go through TapReachesGame,
 * which changes the state for the tap that follows, so their order within a test matters.
 */
#include "framework/debug/ImGuiLayer.h"

#include "engine/input/EventDispatcher.h"
#include "framework/debug/QXIMGUI.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knInput.h"
#include "tests/framework/debug/OverlayFixture.h"

#include <imgui.h>
#include <imgui_internal.h>

using namespace engine;

namespace {

class ImGuiLayerTest : public OverlayFixture {
protected:
    /// Taps with a finger, which does not hover first.
    bool TapReachesGame(Vec2 point) {
        const int finger = app->Press(point);
        app->Advance();
        // Gestures are counted while the finger is still down; the frames after the release let
        // the tap finish before the next one.
        const bool seen = knInput::Get->GetGestureCount() > 0;
        app->Release(finger);
        app->Advance(2);
        return seen;
    }
};

} // namespace

TEST_F(ImGuiLayerTest, AClickGoesToTheOverlayOrToTheGameNeverToBoth) {
    const Vec2 checkbox = overlay.Locate(OverlayDriver::MAIN_WINDOW, "knConfig").center();
    // Hovering tells ImGui beforehand that the pointer is over its window, so it can claim the
    // press that follows.
    overlay.Hover(checkbox);
    EXPECT_FALSE(TapReachesGame(checkbox));
    EXPECT_TRUE(knDebug::Get->PageOpenFlag("knConfig"));

    overlay.Hover(FREE_SPOT);
    EXPECT_TRUE(TapReachesGame(FREE_SPOT));
}

TEST_F(ImGuiLayerTest, AFingerWorksTheWidgetsAndIsJudgedByWhereTheLastOneLifted) {
    const Vec2 checkbox = overlay.Locate(OverlayDriver::MAIN_WINDOW, "knConfig").center();
    app->Tap(FREE_SPOT);
    // A finger gives no warning before it lands, so a tap is judged by where the previous one
    // lifted. The last lift was on free ground, so the game sees this tap although the checkbox
    // reacts as well; the next tap on free ground is withheld for the same reason.
    EXPECT_TRUE(TapReachesGame(checkbox));
    EXPECT_TRUE(knDebug::Get->PageOpenFlag("knConfig"));
    EXPECT_FALSE(TapReachesGame(FREE_SPOT));
    EXPECT_TRUE(TapReachesGame(FREE_SPOT));

    app->Press(checkbox);
    app->Advance();
    // A cancelled touch is no click: the pointer becomes invalid and the checkbox keeps its value.
    Director::get().getEvents().cancelTouches();
    // ImGui needs a positive frame time, so a frame of length zero is passed on as a sixtieth of a
    // second.
    app->Step(0);
    EXPECT_FALSE(ImGui::IsMousePosValid());
    EXPECT_TRUE(knDebug::Get->PageOpenFlag("knConfig"));
    EXPECT_FLOAT_EQ(ImGui::GetIO().DeltaTime, 1.0f / 60);
}

TEST_F(ImGuiLayerTest, ItDrawsAndAimsInFramePixelsWhateverTheDesignSize) {
    overlay.Hover(FREE_SPOT);
    const Image usual = app->Capture();
    // Makes sure the overlay is in the picture, as two empty pictures would also be equal below.
    EXPECT_NE(usual.at(100, 5), usual.at(500, 5));
    // Half the frame's size, so drawing or aiming in design units would be off by a factor of two.
    knGraphics::Get->DEBUG_ForceResolution({500, 400});
    app->Advance(2);
    EXPECT_TRUE(app->Capture().rgba == usual.rgba);

    overlay.TogglePage("Logs");
    EXPECT_TRUE(knDebug::Get->PageOpenFlag("Logs"));
}

TEST_F(ImGuiLayerTest, AClosedLayerThatLingersDoesNotDisturbItsSuccessor) {
    // The reference keeps the first layer alive while the overlay is toggled an even number of
    // times and so ends up open. Letting go of it afterwards destroys the old layer while its
    // successor is in use.
    Ref<Node> closed = app.Game().GetScene()->getChildByName(knDebug::OVERLAY_NODE_NAME);
    for (int i = 0; i < 6; ++i)
        knDebug::Get->ToggleImGui();
    app->Advance(2);
    closed = nullptr;
    overlay.TogglePage("Logs");
    EXPECT_TRUE(knDebug::Get->PageOpenFlag("Logs"));

    overlay.Toggle();
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

TEST_F(ImGuiLayerTest, PicturesOfOneSheetAreDistinctButtonsOfTheirOwnSize) {
    QXIMGUI& host = *QXIMGUI::getInstance();
    overlay.Read([&] {
        host.imageButton("#mail.png");
        // Both pictures lie on one sheet, so an id taken from the texture alone would make them
        // the same button.
        const ImGuiID first = ImGui::GetItemID();
        host.imageButton("#kanvor.png");
        EXPECT_NE(ImGui::GetItemID(), first);

        host.image("#mail.png");
        const float ownHeight = ImGui::GetItemRectSize().y;
        // A width of 0 means the picture's own size, even when a height is given.
        host.image("#mail.png", 0, 7);
        EXPECT_EQ(ImGui::GetItemRectSize().y, ownHeight);
        host.image("#mail.png", 9, 7);
        // A missing picture adds no item, so the last item is still the one of height 7.
        EXPECT_FALSE(host.imageButton("#missing.png"));
        EXPECT_EQ(ImGui::GetItemRectSize().y, 7);
    });
}

TEST_F(ImGuiLayerTest, TheHueSchemeAppliesOnlyWhileItsEditorIsShown) {
    QXIMGUI& host = *QXIMGUI::getInstance();
    const auto windowAlpha = [&](bool shown) {
        host.show_setup_style = shown;
        // The style is read after the drawing, so it shows whether this very frame applied the
        // scheme.
        overlay.Read([&] { host.displaySetupStyle(); });
        host.show_setup_style = false;
        return ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w;
    };
    EXPECT_LT(windowAlpha(false), 1);
    EXPECT_EQ(windowAlpha(true), 1);
}

TEST(QXIMGUI, AValueKeepsItsFirstKind) {
    QXIMGUI& host = *QXIMGUI::getInstance();
    EXPECT_EQ(host.getValue("v"), nullptr);
    host.setValue(true, "v");
    // The number changes the value, but the kind chosen by the first call stays Boolean.
    host.setValue(7, "v");
    EXPECT_THAT(host.getValue("v"), testing::Pointee(testing::FieldsAre(7, QXImValue::Kind::Boolean)));
    host.removeValue("v");
    EXPECT_EQ(host.getValue("v"), nullptr);
}

TEST(ImGuiLayer, AKeptLayerMovesOnToEachNewScene) {
    const TempFolder folder;
    TestEngine engine;
    files::setWritablePath(folder.Path());
    engine.Scene();
    ImGuiLayer::createAndKeepOnTop();
    // The second call must not add a second layer.
    ImGuiLayer::createAndKeepOnTop();
    engine.Advance();
    ASSERT_EQ(engine.Scene().getChildren().size(), 1u);
    const Node* layer = engine.Scene().getChildren().front();

    Director::get().runScene(Node::create());
    engine.Advance();
    // Comparing the pointers shows that the layer itself has moved, not been built anew.
    EXPECT_EQ(engine.Scene().getChildByName("ImGUILayer"), layer);
}
