/*
 * Lays out a button for every level of a pack and starts the level that is tapped. The constructor
 * reads the pack's save, has CreateFace draw each level's status, and places the buttons page by
 * page. The faces are not updated afterwards, so new progress needs a new node. The page width and
 * gap computed on the way are kept for callers that have to move from page to page.
 */
#include "game/menus/LevelsNode.h"

#include "engine/scene/Sprite.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "game/menus/FadingButton.h"
#include "game/menus/GMMainMenu.h"
#include "game/menus/ProgressColors.h"
#include "game/model/Fonts.h"
#include "game/model/Pack.h"
#include "game/model/SaveData.h"
#include "game/model/Sounds.h"
#include "game/play/GMGame.h"

using namespace engine;

namespace {

constexpr int NB_COLUMNS = 5;

// In widths of a button.
constexpr float BUTTON_GAP = 0.05f;
constexpr float PAGE_GAP = 0.4f;

// As fractions of a button.
constexpr Vec2 NUMBER_PLACE{0.1f, 0.02f};
constexpr Vec2 IN_PROGRESS_ICON_PLACE{0.6f, 0.8f};
constexpr Vec2 COMPLETED_ICON_PLACE{0.8f, 0.8f};

constexpr float NUMBER_SCALE = 0.6f;
constexpr std::uint8_t COMPLETED_NUMBER_OPACITY = 128;
constexpr std::uint8_t COMPLETED_ICON_OPACITY = 120;

Sprite* AddIcon(Node* face, const std::string& name, Vec2 place) {
    Sprite* icon = Sprite::createWithSpriteFrameName(name + ".png");
    icon->setName(name);
    knScenix::PlaceRelative(face, icon, place);
    return icon;
}

Node* CreateFace(int level, LevelStatus status) {
    const bool completed = IsCompleted(status);
    Sprite* face = Sprite::createWithSpriteFrameName("level_bg.png");
    face->setColor(completed ? PROGRESS_HEADER_GREEN : PROGRESS_HEADER_BLUE);

    // Level ids count from 0 and the numbers shown from 1.
    knLabel* number = knLabel::createWithBMFont(knLoc::Get->GetFont(LEVEL_NUMBERS_FONT), std::to_string(level + 1));
    number->setScale(NUMBER_SCALE);
    number->setAnchorPoint(BOTTOM_LEFT);
    number->setOpacity(completed ? COMPLETED_NUMBER_OPACITY : OPAQUE);
    knScenix::PlaceRelative(face, number, NUMBER_PLACE);

    // The two statuses are tested separately, and their icons have places of their own at 0.6 and
    // 0.8 of the width.
    if (IsInProgress(status))
        AddIcon(face, "level_icon_wip", IN_PROGRESS_ICON_PLACE);
    if (completed)
        AddIcon(face, "level_icon_done", COMPLETED_ICON_PLACE)->setOpacity(COMPLETED_ICON_OPACITY);
    return face;
}

} // namespace

LevelsNode* LevelsNode::create(Pack* pack) {
    if (!pack) {
        knLog::Error("pack not set in levelsnode");
        return nullptr;
    }
    return make<LevelsNode>(*pack);
}

LevelsNode::LevelsNode(Pack& pack) : knUILayoutableNode("levelsnode:" + pack.GetId()) {
    knUILayoutableMenu* menu = knUI::CreateMenu(this, "levelsnode");
    const PackSave& save = *SaveData::Main->GetPackSave(&pack);

    // Measured from the same picture that CreateFace uses, so that the grid fits the buttons.
    const Size size = Sprite::createWithSpriteFrameName("level_bg.png")->getContentSize();
    const float gap = BUTTON_GAP * size.width;
    const Size pitch{size.width + gap, size.height + gap};
    // The last column has no gap after it. With a button 100 wide, the gap is 5, the pitch 105 and
    // the page 5 * 105 - 5 = 520; with a page gap of 40, the pages start at 0, 560 and 1120.
    _page_width = NB_COLUMNS * pitch.width - gap;
    _page_gap = PAGE_GAP * size.width;

    for (int subPack = 0; subPack < pack.GetNbSubPacks(); ++subPack) {
        const Vec2 page{static_cast<float>(subPack) * (_page_width + _page_gap), 0};
        for (int position = 0; position < Pack::SUB_PACK_SIZE; ++position) {
            const int level = Pack::GetLevelId(subPack, position);
            // The callback keeps a reference to the pack, which must therefore outlive the
            // buttons.
            Node* button = CreateFadingButton(menu, CreateFace(level, save.GetLevelStatus(subPack, position)),
                                              [&pack, subPack, position] { _Click(&pack, subPack, position); });
            button->setName("level:" + std::to_string(level));
            button->setAnchorPoint(CENTER_LEFT);
            // Position 7 is in row 1 and column 2. The row is negated below because y grows
            // upwards while the rows run down the page.
            const int row = position / NB_COLUMNS;
            const int column = position % NB_COLUMNS;
            button->setPosition(page + pitch.at({static_cast<float>(column), static_cast<float>(-row)}));
        }
    }
}

void LevelsNode::_Click(Pack* pack, int subPack, int position) {
    // A tap that arrives while a page or list is being swiped is dropped, so that the gesture does
    // not start a level.
    if (!GMMainMenu::Get || GMMainMenu::Get->IsAnySwipeActive())
        return;
    Sounds::Play(SoundType::ButtonAdvance);
    GMGame::LoadGameWithLevel(pack->GetId(), Pack::GetLevelId(subPack, position));
}
