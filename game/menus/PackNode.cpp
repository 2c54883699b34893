/*
 * Builds a pack's card and handles taps on its header and sub-pack buttons. The constructor makes
 * the card first, because its size places the sub-pack buttons and it holds the menu they join;
 * the marker comes last, since it hangs on the last button. Progress::Of turns a count into a
 * colour and a percentage for the header and the sub-packs alike. Taps end in _Open, which either
 * turns a page of the level grid or switches the menu to level selection. The callbacks refer to
 * the pack, so it must outlive the node.
 */
#include "game/menus/PackNode.h"

#include "framework/ui/knLabel.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "game/menus/GMMainMenu.h"
#include "game/menus/ProgressColors.h"
#include "game/model/Pack.h"
#include "game/model/SaveData.h"
#include "game/model/Sounds.h"

using namespace engine;

namespace {

constexpr Vec2 HEADER_PLACE{0.5f, 0.84f};
constexpr float HEADER_SCALE = 0.975f;

// As fractions of the header.
constexpr Vec2 ICON_PLACE{0.97f, 0.5f};
constexpr Vec2 TITLE_PLACE{0.05f, 0.5f};
constexpr float TITLE_SCALE = 1.15f;

} // namespace

PackNode* PackNode::create(Pack* pack, int markedSubPack, knSwipeStepped* scroller) {
    if (!pack) {
        knLog::Error("pack not set in CreatePackNode");
        return nullptr;
    }
    return make<PackNode>(*pack, markedSubPack, scroller);
}

PackNode::PackNode(Pack& pack, int markedSubPack, knSwipeStepped* scroller)
    : knUILayoutableNode("pack:" + pack.GetId()), _scroller(scroller) {
    const PackSave& save = *SaveData::Main->GetPackSave(&pack);
    knUILayoutableMenu* menu = knUILayoutableMenu::create(getName());
    _AddCard(menu, pack, save);

    for (int subPack = 0; subPack < pack.GetNbSubPacks(); ++subPack) {
        _AddSubPack(menu, pack, save, subPack);
        // NO_MARK is -1 and matches no sub-pack, so no frame is added for it.
        if (subPack == markedSubPack)
            _AddSelectionFrame(_sub_packs.back().background, "subpack_selection_blue.png")->setName("mark");
    }
    if (_scroller && !_sub_packs.empty())
        _AddMarker();
}

float PackNode::GetPackHeight() {
    // Before the first card is made, or after ForgetPackHeight, this reports an error and returns
    // the negative marker value.
    if (_pack_height < 0)
        knLog::Error("not inited yet");
    return _pack_height;
}

PackNode::Progress PackNode::Progress::Of(int completed, int total) {
    // Testing for completion first also covers a total of 0, which would otherwise reach the
    // division below. With 5 of 20 completed, the result is 25 percent.
    if (completed == total)
        return {PROGRESS_HEADER_GREEN, FULL};
    // An untouched pack gets a full bar in the colour that otherwise marks the missing part, so a
    // single bar is enough.
    if (completed == 0)
        return {PROGRESS_HEADER_DARK_BLUE, FULL};
    return {PROGRESS_HEADER_BLUE, static_cast<float>(completed) * FULL / static_cast<float>(total)};
}

ProgressTimer* PackNode::_CreateProgressBar(const char* name, const char* picture, Color3B color, float percent) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName(picture), ProgressTimer::Type::Bar);
    bar->setName(name);
    bar->setColor(color);
    bar->setPercentage(percent);
    return bar;
}

void PackNode::_AddCard(knUILayoutableMenu* menu, Pack& pack, const PackSave& save) {
    const int completed = save.ComputeNbCompletedLevels(Pack::WHOLE_PACK);
    const Progress progress = Progress::Of(completed, pack.GetNbLevels());
    Sprite* card = CreateBGAndHeader(
        menu, progress.left_color, PROGRESS_HEADER_DARK_BLUE, progress.percent, pack.GetName(PackName::Full),
        completed == pack.GetNbLevels() ? "pack_header_cup" : "", [this, &pack] { _Open(&pack, 0); }, &_header_bars);
    addChild(card);

    _size = card->getContentSize();
    // The first card sets the shared height, and later ones leave it alone until it is forgotten.
    if (_pack_height < 0)
        _pack_height = _size.height;
}

Sprite* PackNode::CreateBGAndHeader(knUILayoutableMenu* menu, Color3B leftColor, Color3B rightColor, float percent,
                                    const std::string& title, const std::string& iconName, std::function<void()> onTap,
                                    Bars* bars) {
    Sprite* card = Sprite::createWithSpriteFrameName("pack_bg.png");
    card->setName("pack_bg");
    card->addChild(menu);

    Bars made{_CreateProgressBar("pack_header_left", "pack_header.png", leftColor, percent)};
    MenuItem* button = MenuItemSprite::create(made.front(), nullptr, std::move(onTap));
    button->setScale(HEADER_SCALE);
    menu->addChild(button);
    knScenix::PlaceRelative(card, button, HEADER_PLACE);

    // The right bar gets the same percentage as the left, not the remainder: at 25, being
    // reversed, it draws the other 75. It is a child of the card and not of the scaled button, so
    // it needs the scale itself.
    if (percent != Progress::FULL) {
        ProgressTimer* right = _CreateProgressBar("pack_header_right", "pack_header.png", rightColor, percent);
        right->setReversed(true);
        right->setScale(HEADER_SCALE);
        knScenix::PlaceRelative(card, right, HEADER_PLACE);
        made.push_back(right);
    }

    // The bar that is drawn last carries the lettering.
    Node* header = made.back();
    if (!iconName.empty()) {
        Sprite* icon = Sprite::createWithSpriteFrameName(iconName + ".png");
        icon->setName("header_icon");
        icon->setAnchorPoint(CENTER_RIGHT);
        knScenix::PlaceRelative(header, icon, ICON_PLACE);
    }
    knLabel* label = knLabel::create(title);
    label->setAnchorPoint(CENTER_LEFT);
    label->setScale(TITLE_SCALE);
    knScenix::PlaceRelative(header, label, TITLE_PLACE);

    if (bars)
        bars->insert(bars->end(), made.begin(), made.end());
    return card;
}

void PackNode::_Open(Pack* pack, int subPack) {
    GMMainMenu* menu = GMMainMenu::Get;
    if (!menu || menu->IsAnySwipeActive())
        return;

    Sounds::Play(SoundType::ButtonAdvance);
    // On the level screen the target is a page of the grid already shown. In a pack of four,
    // sub-pack 1 is step 4 - 1 - 1 = 2, and the last sub-pack is step 0. A slide under way is
    // finished before the new step is set.
    if (menu->GetScreen() == Screen::LevelSelection && _scroller) {
        GMMainMenu::FinishSlide(*_scroller);
        // The scroller's steps run from the last page to the first.
        _scroller->SetCurrentStep(pack->GetNbSubPacks() - 1 - subPack);
    } else {
        menu->SetLevelSelectionScreen(pack, subPack);
    }
}
