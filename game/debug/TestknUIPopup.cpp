/*
 * Fills a menu with one button for each row of the `ENTRIES` table, and a press calls that row's
 * function to open a popup. Most of these functions start from shared builders: `MakePopup` sets
 * text and buttons, `WithBackKey` and `MakeBorderedPopup` add options, and `MakeCustomNode`
 * supplies tall content. Parameters are set between creating a popup and calling `Open`. To add a
 * case, write such a function and give it a row in the table.
 */
#include "game/debug/TestknUIPopup.h"

#include "engine/scene/Sprite.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/Packs.h"
#include "game/play/EOL.h"
#include "game/play/GMGame.h"

using namespace engine;

namespace {

constexpr Size SPACER_SIZE{0, 50};
constexpr float LARGE_BUTTON_SCALE = 1.5f;
constexpr float NARROW_INNER_WIDTH = 0.5f;
constexpr float NARROW_OUTER_WIDTH = 0.75f;
constexpr int UPPER_LAYER = 2;
constexpr Vec2 EOL_OFFSET{0, 0.1f};

/// Too tall for a popup, with empty lines and one that has to wrap.
const std::string huge_text = " - and:\n"
                              "the\n"
                              "silver\n"
                              "liquid may\n"
                              "now climb.\n"
                              "\n\n"
                              "It rises from the bulb, one cell after another, and never skips a cell\n"
                              "\n\n\n"
                              "Count along the row\n"
                              "then the column,\n"
                              "mark it\n"
                              "empty when nothing fits in\n"
                              "and go on until\n"
                              "you get\n"
                              "a\n"
                              "row\n"
                              "that\n"
                              "works.";

const std::string CUSTOM_NODE_HEADING = "scrollable with custom node";

// Takes the action as a function, so a press opens the popup without a message that `UICallback`
// would have to recognise.
void AddButton(Node* menu, const std::string& label, std::function<void()> open, knUIPopupBtnType color) {
    knMenuItemSprite* button = knUIPopup::CreateButton(menu, label, std::move(open), color);
    knUIPopup::AutoLayoutButton(button);
    button->setName(label);
}

knUIPopup* MakePopup(const char* name, const std::string& text, const knUIPopupButtons::List& buttons) {
    knUIPopup* popup = knUIPopup::Create(name);
    popup->params.text = text;
    popup->params.buttons = buttons;
    return popup;
}

// Returns the popup it was given, so that the call can be wrapped around a builder and followed by
// `Open`.
knUIPopup* WithBackKey(knUIPopup* popup) {
    popup->params.back_closes = true;
    return popup;
}

knUIPopup* MakeBorderedPopup(const char* name, const std::string& text, const knUIPopupButtons::List& buttons,
                             bool scrollable) {
    knUIPopup* popup = WithBackKey(MakePopup(name, text, buttons));
    popup->params.show_top_and_bottom_above_inner = true;
    popup->params.scrollable_inner = scrollable;
    return popup;
}

// Repeats the tall text so that there is plenty to scroll. Neither child is given a position, so
// picture and label share the node's origin.
Node* MakeCustomNode(const std::string& heading, bool withPicture) {
    Node* node = Node::create();
    if (withPicture)
        node->addChild(Sprite::createWithSpriteFrameName("swipe.png"));
    node->addChild(knLabel::create(heading + huge_text + huge_text));
    return node;
}

void OpenBasic() {
    knUIPopup* popup = MakePopup("1", "test basic popup with button", knUIPopupButtons::Ok);
    popup->params.fullscreen_bg = false;
    // Leaves a line in the log, which shows whether and when the close callback ran.
    popup->params.on_close = [] { knLog::Report("", "CloseCallbackcalled"); };
    popup->Open();
}

void OpenAtTop() {
    knUIPopup* popup = MakePopup("2", "no fullscreen background, custom buttons, top position",
                                 {{"btn 1", "msg 1", knUIType::Normal, knUIPopupBtnType::Green},
                                  {"scale 2", "msg 2", knUIType::Advance, knUIPopupBtnType::Red, LARGE_BUTTON_SCALE}});
    popup->params.tap_outside_closes = true;
    popup->params.position = knUIPosition::Top;
    popup->Open();
}

void OpenLargeText() {
    WithBackKey(MakePopup("3", "back closes" + huge_text, knUIPopupButtons::YesNo))->Open();
}

// Serves the two cases where content and setting pull apart: a long text that is not scrollable,
// and a short one that is.
void OpenBorderedText(const char* name, const std::string& text, bool scrollable) {
    knUIPopup* popup = MakeBorderedPopup(name, text, knUIPopupButtons::YesNo, scrollable);
    popup->params.fullscreen_bg = false;
    popup->Open();
}

void OpenNarrow() {
    knUIPopup* popup = MakePopup("6", "", knUIPopupButtons::YesNo);
    knUIPopupParams& params = popup->params;
    params.additional_node = MakeCustomNode(CUSTOM_NODE_HEADING + '\n', true);
    params.tap_outside_closes = true;
    // Both orientations get the same pair, 0.5 inside and 0.75 outside, so turning the screen does
    // not change the fractions.
    params.vp_inner_width_landscape = params.vp_inner_width_portrait = NARROW_INNER_WIDTH;
    params.vp_outer_width_landscape = params.vp_outer_width_portrait = NARROW_OUTER_WIDTH;
    popup->Open();
}

void OpenScrollable() {
    knUIPopup* popup = MakeBorderedPopup("7", "", knUIPopupButtons::YesNo, true);
    popup->params.additional_node = MakeCustomNode(CUSTOM_NODE_HEADING, true);
    popup->Open();
}

// Returns the node together with the slice it belongs to and a function that places it. Placing is
// put off to that function because it needs the parent's size, and the node has no parent yet.
knUIPopupFixedNode MakeCornerMarks(knUIPosition slice) {
    static constexpr std::pair<const char*, Vec2> MARKS[] = {
        {"facebook.png", BOTTOM_RIGHT}, {"kanvor.png", TOP_RIGHT}, {"mail.png", BOTTOM_LEFT}, {"swipe.png", TOP_LEFT}};
    Node* marks = Node::create();
    // The children are added in the order of the table, and `place` relies on that to pair each
    // child with its corner.
    for (const auto& [picture, corner] : MARKS)
        marks->addChild(Sprite::createWithSpriteFrameName(picture));

    // Holds a bare pointer to the node, so it may run only while the node is alive and has a
    // parent. `MARKS` is static and needs no capture.
    const auto place = [marks] {
        const Size size = marks->getParent()->getContentSize();
        knLog::Report("", "Parent size is %d,%d", static_cast<int>(size.width), static_cast<int>(size.height));
        // In a parent of 400 by 100, the mark for `TOP_RIGHT` goes to (400, 100) and the one for
        // `BOTTOM_LEFT` to (0, 0).
        for (std::size_t i = 0; i < std::size(MARKS); ++i)
            marks->getChildren()[i]->setPosition(size.at(MARKS[i].second));
    };
    return {marks, slice, place};
}

// Follows the same scheme with a single picture, whose position is worked out from the parent's
// size each time the function runs.
knUIPopupFixedNode MakeCentreMark(knUIPosition slice) {
    Node* mark = Sprite::createWithSpriteFrameName("kanvor.png");
    return {mark, slice, [mark] { mark->setPosition(mark->getParent()->getContentSize().at(CENTER)); }};
}

void OpenWithFixedNodes() {
    // Has no buttons, so closing it relies on the back key that `MakeBorderedPopup` turns on.
    knUIPopup* popup = MakeBorderedPopup("8", "", knUIPopupButtons::None, true);
    popup->params.additional_node = MakeCustomNode(CUSTOM_NODE_HEADING, false);
    popup->params.additional_fixed_nodes = {MakeCornerMarks(knUIPosition::Top), MakeCentreMark(knUIPosition::Middle),
                                            MakeCentreMark(knUIPosition::Bottom)};
    popup->Open();
}

void OpenUpperPopup() {
    knUIPopup* popup = MakePopup("second", "TopPopup", knUIPopupButtons::Ok);
    // The popup "first" is still open when its button leads here, which gives `hide_lower_popups`
    // something to hide.
    popup->params.layer = UPPER_LAYER;
    popup->params.hide_lower_popups = true;
    popup->Open();
}

void OpenLowerPopup() {
    knUIPopup* popup = MakePopup("first", "BottomPopup", knUIPopupButtons::Ok);
    popup->params.tap_outside_closes = true;
    popup->params.additional_node = knScenix::Node("inner");
    knUILayoutableMenu* menu = knUI::CreateMenu(popup->params.additional_node, "menu");
    // Puts the inner menu on the popup's own layer, so that its button takes input along with the
    // popup and not with the screen underneath.
    menu->SetInputLayer(popup->params.layer);
    AddButton(menu, "open top popup", OpenUpperPopup, knUIPopupBtnType::Green);
    popup->Open();
}

// Does nothing when the pack was not found. The statistics are fixed, so each run shows the same
// figures.
void _eol(Pack* pack, int subPack, bool alreadyCompleted, knUIPosition position) {
    if (!pack)
        return;
    LevelStats stats;
    stats.time = 1298;
    stats.undos = 1;
    stats.hints = 3;

    knUIPopup* popup = EOL::Popup(pack, subPack, alreadyCompleted, stats);
    popup->params.position = position;
    // With `TopLowered`, the offset of 0.1 lowers the popup by a tenth of the safe area's height.
    popup->params.offset = EOL_OFFSET;
    // The header is attached to what `Open` returns, so this cannot be done before the popup is
    // opened.
    EOL::AttachHeader(popup->Open());
}

struct Entry {
    const char* label;
    // A plain function pointer, which lets the table be constexpr. A lambda in the table must
    // therefore capture nothing, or it would not convert to this type.
    void (*open)();
    bool spacer_below = false;
};

// Buttons are created in this order. A row that leaves out `spacer_below` gets no gap after it.
constexpr Entry ENTRIES[] = {
    {"Basic ButtonsOk NoFSBG", OpenBasic},
    {"PositionTop CustomBtns TapOutsideCloses", OpenAtTop},
    {"LargeText BackCloses YesNo", OpenLargeText},
    {"ShowTopAndBottomAboveInner OnlyText",
     [] { OpenBorderedText("4", "scroll under top/bottom" + huge_text, false); }},
    {"ShowTopAndBottomAboveInner SmallText (Scrollable for nothing)",
     [] { OpenBorderedText("5", "Small text", true); }},
    {"VPInnerOuterWidth NoText TapOutsideCloses", OpenNarrow},
    {"Scrollable Inner", OpenScrollable},
    {"AdditionalFixedNode(Top)", OpenWithFixedNodes},
    {"Two Popups", OpenLowerPopup, true},
    {"ZoomPopup(true)", [] { ZoomPopup::Popup(true)->Open(); }},
    {"ZoomPopup(false)", [] { WithBackKey(ZoomPopup::Popup(false))->Open(); }},
    {"RateUs", [] { RateUs::Popup()->Open(); }},
    {"Interstitial Cover", [] { WithBackKey(GMGame::InterstitialCoverPopup())->Open(); }},
    {"EOL Center", [] { _eol(Packs::Get->GetPack("A"), 2, false, knUIPosition::Middle); }},
    {"EOL Top", [] { _eol(Packs::Get->GetPack("A"), 1, false, knUIPosition::TopLowered); }},
};

} // namespace

void TestknUIPopup::Install() {
    knGameMode::Install();

    knUILayoutableMenu* menu = knUI::CreateMenu(this, MENU_NAME);
    // Flips with each entry, whether or not a spacer follows, so neighbouring buttons differ in
    // colour: the first is green, the second red.
    bool green = true;
    for (const Entry& entry : ENTRIES) {
        AddButton(menu, entry.label, entry.open, green ? knUIPopupBtnType::Green : knUIPopupBtnType::Red);
        green = !green;
        if (entry.spacer_below) {
            // An item without picture or action, 50 high and 0 wide, which takes up room in the
            // column and so sets the entries below it apart.
            MenuItem* spacer = MenuItem::create({});
            spacer->setContentSize(SPACER_SIZE);
            menu->addChild(spacer);
        }
    }
    // Runs after the loop, when the buttons and the spacer are all there to be lined up.
    menu->AlignVertically(0, knUIPosition::Middle, knUIPosition::Middle);
    menu->SetLayout(knUILayout::create("menu", CENTER, CENTER, {1, knUILayout::KEEP_SCALE.height}, {1, 1}),
                    knOrientation::Both);
}
