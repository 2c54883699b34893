/*
 * Works the node navigator through the overlay as a user would, with the pointer, keys and typed
 * text, then checks the selected node, the page's text and the scene. A test opens a page first,
 * because the clicks and drags land on widgets that the page has drawn. Selection comes from a
 * pick in the scene, a click on a tree row, a drag in the variables page or a direct call, and the
 * SelectedNode editor then acts on that node.
 */
#include "framework/debug/knNodesNavigator.h"

#include "engine/scene/Sprite.h"
#include "framework/debug/knDebugVar.h"
#include "framework/debug/knDebugVars.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutableSprite.h"
#include "tests/framework/debug/OverlayFixture.h"

using namespace engine;

namespace {

const std::string PAGE = "knNodesNavigator";
const std::string EDITOR = PAGE + "/SelectedNode";

class knNodesNavigatorTest : public OverlayFixture {
protected:
    static Node* AddBox(Node* parent, const std::string& name) {
        Node* box = knScenix::Node(name);
        box->setContentSize({40, 40});
        parent->addChild(box);
        return box;
    }

    void PickAt(Vec2 point) {
        // The pick goes by where the pointer rests, so it moves before the key is pressed. The
        // release makes the next call a fresh press.
        overlay.Hover(point);
        overlay.SetKey(Key::LeftShift, true);
        overlay.SetKey(Key::LeftShift, false);
    }

    void Select(Node* node) {
        navigator.SetSelectedNode(node);
        // The frames let the editor draw the new node's fields before a test locates them.
        app->Advance(2);
    }

    // The base fixture is constructed before this member, so the reference is taken after the
    // overlay's setup.
    knNodesNavigator& navigator = knDebug::Get->GetNavigator();
};

} // namespace

TEST_F(knNodesNavigatorTest, ShiftPicksTheDeepestShownNamedNodeAndTheEditorMovesIt) {
    Node* holder = app.Add(Node::create());
    // The boxes are 40 wide and sit at their parent's origin, so this shift centres them all on
    // FREE_SPOT.
    holder->setPosition(FREE_SPOT - Vec2{20, 20});
    Node* wanted = AddBox(AddBox(holder, "outer"), "wanted");
    // This box and the next lie deeper than the wanted one at the same point. The pick must pass
    // over the first for its empty name and the second because it is hidden.
    AddBox(wanted, "");
    AddBox(wanted, "hidden")->setVisible(false);
    overlay.TogglePage(PAGE);

    PickAt(FREE_SPOT + Vec2{0, 100});
    EXPECT_EQ(navigator.GetSelectedNode(), app.Game().GetScene());
    PickAt(FREE_SPOT);
    ASSERT_EQ(navigator.GetSelectedNode(), wanted);
    EXPECT_THAT(overlay.ReadPage(PAGE), AllOf(HasSubstr("wanted ("), Not(HasSubstr("hidden ("))));

    // Index 0 is the x field. Fifty pixels give about fifty units, and y must stay exactly as it
    // was.
    overlay.Drag(overlay.Locate(EDITOR, "Position", 0).center(), {50, 0});
    EXPECT_NEAR(wanted->getPosition().x, 50, 6);
    EXPECT_EQ(wanted->getPosition().y, 0);
}

TEST_F(knNodesNavigatorTest, AClickOnARowSelectsItsNodeOrClearsTheSelection) {
    overlay.TogglePage(PAGE);
    const Rect tree = overlay.GetWindowBox(PAGE + "/Tree");
    // Y grows upwards, so this is a point just below the tree's top edge, on its first row.
    const Vec2 sceneRow{tree.minX() + 60, tree.maxY() - 7};
    overlay.Click(sceneRow);
    EXPECT_EQ(navigator.GetSelectedNode(), app.Game().GetScene());
    overlay.Click(sceneRow);
    EXPECT_THAT(overlay.ReadPage(PAGE), HasSubstr("No node selected"));
}

TEST_F(knNodesNavigatorTest, TheEditorKnowsLabelsLayoutsAndSprites) {
    overlay.TogglePage(PAGE);
    knLabel* label = app.Add(knLabel::create("<color=#ff0000>a</color>"));
    Select(label);
    overlay.Click(EDITOR, "Text");
    overlay.Type("b");
    // The editor works on the raw string: the tags stay, and the typed letter lands after the
    // closing one.
    EXPECT_EQ(label->GetRawString(), "<color=#ff0000>a</color>b");

    auto* sprite = app.Add(knUILayoutableSprite::createWithSpriteFrameName("mail.png"));
    sprite->AddLayout(knUILayout::create("corner", {0.2f, 0.1f}, CENTER, {0.1f, -1}));
    const Vec2 before = sprite->getPosition();
    Select(sprite);
    EXPECT_THAT(overlay.ReadPage(PAGE),
                AllOf(HasSubstr("Layout Name: corner"), HasSubstr("SpriteFrameName: mail.png")));
    // Index 1 is the vertical field, though the drag itself is sideways. Twenty pixels raise the
    // sprite by about 80 units, as the field sets the layout and not the position directly.
    overlay.Drag(overlay.Locate(EDITOR, "Pos", 1).center(), {20, 0});
    EXPECT_NEAR(sprite->getPosition().y, before.y + 80, 15);
}

TEST_F(knNodesNavigatorTest, TheSelectionOutlivesItsPlaceInTheSceneUnlessItIsTheGameMode) {
    overlay.TogglePage(PAGE);
    Node* box = AddBox(&app.Mode(), "box");
    Select(box);
    // The parent lets go of the box here, yet the editor still reads its name, so the selection
    // has to keep the node alive.
    box->removeFromParent();
    EXPECT_THAT(overlay.ReadPage(PAGE), HasSubstr("Name: box"));

    Select(&app.Mode());
    // Setting the id that the game already has still replaces the mode, and the selection must not
    // hold on to the old one.
    app.Game().SetGameModeId(app.Game().GetGameModeId());
    app.FinishLoading();
    EXPECT_EQ(navigator.GetSelectedNode(), nullptr);
}

TEST_F(knNodesNavigatorTest, AVariablesRowEditsAndSelectsItsNodeAndGoesWithIt) {
    Node* box = AddBox(AddBox(&app.Mode(), "parent"), "box");
    knDebugVar(box, "place", {}, [](Node* node, Vec2 value) { node->setPosition(value); });
    const std::string key = knScenix::FQN(box) + "#place";
    // The registry is the process's, and may hold other tests' variables.
    for (_knDebugIVar* other : std::vector(knDebug::GetVars().GetAll())) {
        if (other->GetName() != key)
            knDebug::GetVars().Remove(other);
    }
    overlay.TogglePage("knDebugVars");
    EXPECT_THAT(overlay.ReadPage("knDebugVars"), AllOf(HasSubstr("/parent/box#place"), Not(HasSubstr("game mode"))));

    const Rect page = overlay.GetWindowBox("knDebugVars");
    // This field is finer than the editor's: 100 pixels give about 5 units, or 0.05 a pixel.
    overlay.Drag({page.minX() + 310, page.maxY() - 36}, {100, 0});
    EXPECT_NEAR(box->getPosition().x, 5, 1);
    EXPECT_EQ(navigator.GetSelectedNode(), box);

    // The box is still selected, so its variable goes because the node left the scene, without
    // waiting for its end.
    box->removeFromParent();
    app->Advance();
    EXPECT_EQ(knDebugGetVar(key), nullptr);
}
