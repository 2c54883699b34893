/*
 * Walks the visible nodes from the root down and gathers the faults in one list. Each node hands
 * its children a copy of its Surroundings, so what a scrolled list, a page, a popup or a button
 * asks holds for what is below it and not for its siblings. Boxes are compared in the world's
 * coordinates, whatever the nodes' own transforms.
 */
#include "tests/support/Proofreading.h"

#include "engine/scene/MenuItemSprite.h"
#include "engine/text/Label.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knUIPopup.h"

using namespace engine;

namespace {

constexpr std::string_view SCROLLED[] = {"home_data", "packs_node", "settings_node"};
constexpr std::string_view PAGED = "levelsnode:";
// Sought anywhere in the text, so one that means to show "50%" counts as a fault too.
constexpr std::string_view NEVER_SHOWN[] = {"--UNKNOWN ID--", "<", ">", "%", "\\"};

/// A line's box is taller than its letters, so it may stick out by this share of its height.
constexpr float LEADING = 0.25f;
constexpr float ROUNDING = 1;

/// What a node's ancestors ask of it.
struct Surroundings {
    bool scrolled = false;
    bool paged = false;
    const knUIPopup* popup = nullptr;
    const Node* button = nullptr;
};

Rect WorldBox(const Node& node) {
    return node.getTransformToWorld().apply(Rect{{}, node.getContentSize()});
}

bool FitsAcross(const Rect& box, const Rect& room) {
    return box.minX() >= room.minX() - ROUNDING && box.maxX() <= room.maxX() + ROUNDING;
}

bool FitsUpright(const Rect& box, const Rect& room, float slack) {
    return box.minY() >= room.minY() - slack && box.maxY() <= room.maxY() + slack;
}

bool IsOnScreen(const Rect& box, const Surroundings& around, float slack) {
    const Rect& screen = knGraphics::Get->GetSafeArea();
    // A page waives just the check across and a scrolled list just the upright one; the other
    // still holds.
    return (around.paged || FitsAcross(box, screen)) && (around.scrolled || FitsUpright(box, screen, slack));
}

void ReadLabel(const Label& label, const Surroundings& around, std::vector<std::string>& faults) {
    const std::string& text = label.getString();
    const auto expect = [&](bool sound, const std::string& fault) {
        if (!sound)
            faults.push_back('"' + text + "\" " + fault);
    };
    for (const std::string_view mark : NEVER_SHOWN)
        expect(text.find(mark) == std::string::npos, "shows " + std::string(mark));
    expect(!label.hasBrokenWord(), "breaks a word");

    const Rect box = WorldBox(label);
    // The share is of one line, not of the whole label: two lines in a box 80 high are 40 each,
    // and may stick out by 10.
    const float leading = LEADING * box.size.height / static_cast<float>(label.getLineCount());
    expect(IsOnScreen(box, around, leading), "leaves the screen");
    if (around.button) {
        const Rect button = WorldBox(*around.button);
        expect(FitsAcross(box, button) && FitsUpright(box, button, leading), "leaves its button");
    }
}

void Read(const Node& node, Surroundings around, std::vector<std::string>& faults) {
    // A node with no opacity that does not pass it on may still have children that show, so these
    // are read.
    if (!node.isVisible() || (node.getOpacity() == 0 && node.isCascadingOpacity()))
        return;
    around.scrolled |= std::ranges::count(SCROLLED, node.getName()) > 0;
    around.paged |= node.getName().starts_with(PAGED);
    if (const auto* popup = dynamic_cast<const knUIPopup*>(&node))
        around.popup = popup;

    if (dynamic_cast<const MenuItemSprite*>(&node)) {
        // Set before the children are visited, so that the labels inside are held to this button.
        around.button = &node;
        const Rect box = WorldBox(node);
        // Of the popup, only the width counts: a button may hang over its top or bottom edge as
        // long as it stays on the screen.
        if (around.popup &&
            !(IsOnScreen(box, around, ROUNDING) && FitsAcross(box, WorldBox(*around.popup->GetBackgroundNode()))))
            faults.push_back("the button \"" + node.getName() + "\" leaves its popup or the screen");
    }
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty())
        ReadLabel(*label, around, faults);
    for (const Node* child : node.getChildren())
        Read(*child, around, faults);
}

} // namespace

std::vector<std::string> Proofread(const Node& scene) {
    std::vector<std::string> faults;
    Read(scene, {}, faults);
    return faults;
}
