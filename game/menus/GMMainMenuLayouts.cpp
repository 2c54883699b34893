#include "engine/actions/Actions.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knSwipeDotsNode.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "game/menus/GMMainMenu.h"
#include "game/menus/LevelCounterNode.h"
#include "game/menus/LevelsNode.h"
#include "game/menus/PackNode.h"
#include "game/menus/Settings.h"
#include "game/model/Brox.h"
#include "game/model/SaveData.h"
#include "game/play/Landscape.h"
#include "game/play/OnOffLayouts.h"
#include "game/play/UI.h"

using namespace engine;

namespace {

// Places and sizes are in viewport units unless their names say otherwise.

constexpr float UNSET = -1;
constexpr Vec2 TO_THE_RIGHT{1, 0};
constexpr Vec2 DOWNWARDS{0, -1};

constexpr float COUNTER_Y_IN_TITLE_HEIGHTS = 0.35f;
/// The shape of every title picture, in the pixels of the small pictures; the large ones are twice as big.
constexpr Size TITLE_SIZE{720, 280};
constexpr float HD_SCALE = 2;
constexpr float PACK_PITCH_IN_TILE_HEIGHTS = 1.15f;

constexpr Vec2 GRID_BOTTOM{0.5f, 0.48f};
constexpr float MIN_SCREEN_WIDTH_IN_PAGES = 1.3f;
constexpr float MAX_PAGE_WIDTH_IN_SCREEN_HEIGHTS = 0.41f;
constexpr Rect WHOLE_SCREEN{{0, 0}, {1, 1}};

/// A pivot above the row hangs it under the grid.
constexpr Vec2 DOTS_PIVOT{0.5f, 3};
constexpr Size DOTS_SIZE{0.2f, UNSET};
constexpr Size DOTS_MAX_SIZE{UNSET, 0.015f};
constexpr Size GRID_TILE_SIZE{0.7f, UNSET};
constexpr Size GRID_TILE_MAX_SIZE{UNSET, 0.14f};

// In widths of the menu, which are the screen's but in landscape.
constexpr float FULL_WIDTH = 1;
constexpr float BACK_BUTTON_WIDTH = 0.15f;
constexpr float SETTINGS_WIDTH = 0.97f;

Size InMenuWidths(float width) {
    return {width * Landscape::GetMenuShare(), UNSET};
}

/// Null when the day has no pack.
Pack* GetFirstDailyPack(int daysBack) {
    const std::vector<Pack*> packs = Packs::Get->GetDailyPacks(daysBack);
    return packs.empty() ? nullptr : packs.front();
}

std::vector<Pack*> ListPacks(bool daily) {
    std::vector<Pack*> packs;
    const int count = daily ? Packs::NB_DAYS : Packs::Get->GetNbClassicPacks();
    for (int i = 0; i < count; ++i) {
        if (Pack* pack = daily ? GetFirstDailyPack(i) : Packs::Get->GetClassicPack(i))
            packs.push_back(pack);
    }
    return packs;
}

/// Marks the next level, or the latest when none is left. Null when there is no pack to show.
PackNode* CreateTileOfNextLevel() {
    SaveData& save = *SaveData::Main;
    const auto next = GMMainMenu::_GetNextPlayableLevel(save);
    Pack* pack = next ? next->pack : Packs::Get->GetPack(save.latest_level_pack_id);
    const int level = next ? next->level : save.latest_level_level_id;
    return pack ? PackNode::create(pack, Pack::GetSubPackId(level), nullptr) : nullptr;
}

/// Draws the title's outermost columns of pixels on to the sides of the screen, `width` in the title's own units.
void WidenTitle(Sprite* title, float width) {
    const Size size = title->getContentSize();
    if (width <= size.width)
        return;
    // The column lies one pixel in, so that filtering finds picture on both sides of it.
    for (const auto& [column, side] : {std::pair{1.0f, CENTER_LEFT}, {size.width - 2, CENTER_RIGHT}}) {
        Sprite* margin = Sprite::createWithTexture(title->getTexture());
        margin->setTextureRect({{column, 0}, {1, size.height}});
        margin->setScaleX((width - size.width) / 2);
        margin->setAnchorPoint({1 - side.x, side.y});
        margin->setTag(knScenix::NO_BOX_TAG);
        knScenix::PlaceRelative(title, margin, side);
    }
}

/// It waits beyond the title's right edge, then slides in.
Node* CreateCounter(Size title) {
    LevelCounterNode* counter = LevelCounterNode::create();
    counter->setName("level_counter");
    counter->setTag(knScenix::NO_BOX_TAG);

    const float width = counter->GetButtonWidth();
    const Vec2 rest{(title.width - width) / 2, COUNTER_Y_IN_TITLE_HEIGHTS * title.height};
    counter->setPosition(rest + Vec2{width, 0});
    TimedAction* slide = actions::moveTo(GMMainMenu::LEVEL_COUNTER_APPEARANCE_DURATION, rest);
    counter->runAction(actions::sequence({actions::delay(GMMainMenu::LEVEL_COUNTER_APPEARANCE_DELAY),
                                          knTween::Tween(slide, GMMainMenu::BUTTON_APPEAR_TWEEN)}));
    return counter;
}

} // namespace

void GMMainMenu::ScreenNodes::Clear() {
    pieces.clear();
    node->removeAllChildren();
    node->setPosition({0, 0});
}

void GMMainMenu::ScreenNodes::AddPiece(knUILayoutable* piece, knUILayout* onscreen, Vec2 exit) {
    if (!piece->GetNode()->getParent())
        node->addChild(piece->GetNode());
    AddOnOffLayouts(piece, onscreen, [exit](knUILayout& offscreen) { offscreen.position += exit; });
    pieces.push_back(piece);
}

void GMMainMenu::_SetMainLayouts() {
    _SetHomeLayout();
    _SetSettingsLayout();
    _HideScreen(_home, true);
    _HideScreen(_settings_screen, true);
}

void GMMainMenu::_SetHomeLayout() {
    _home.Clear();

    Sprite* title = Sprite::createWithFile(Brox::GetLocalizedTitleImage());
    title->setName("title");
    // A title that can't be read leaves its place empty, so the screen keeps its layout.
    if (!title->getTexture())
        title->setContentSize(knGame::Get->IsHD() ? TITLE_SIZE * HD_SCALE : TITLE_SIZE);
    const Size titleSize = title->getContentSize();
    const Size widened{titleSize.width / Landscape::GetMenuShare(), titleSize.height};
    WidenTitle(title, widened.width);
    knUILayoutableNode* header = knUILayoutableNode::create("header");
    header->addChild(title);
    header->addChild(CreateCounter(widened));

    knUILayoutableNode* content = knUILayoutableNode::create("home_data");
    _home_content = content;
    _FillHomeContent(titleSize.width);

    // The content comes first, so that it scrolls under the title.
    _home_header_fraction = widened.width > 0 ? widened.height / widened.width * knGraphics::Get->GetAspectRatio() : 0;
    _home.AddPiece(content,
                   knUILayout::create(ONSCREEN, CENTER, TOP_CENTER, InMenuWidths(FULL_WIDTH),
                                      {UNSET, 1 - _home_header_fraction}, knUIPositionType::KeepY),
                   TO_THE_RIGHT);
    _home.AddPiece(header, knUILayout::create(ONSCREEN, TOP_CENTER, TOP_CENTER, InMenuWidths(FULL_WIDTH)),
                   TO_THE_RIGHT);
}

/// Stacks the next level's tile, the play button and today's tile downwards from the origin.
void GMMainMenu::_FillHomeContent(float titleWidth) {
    float y = 0;
    const auto stackTile = [&](PackNode* tile) {
        if (!tile)
            return;
        tile->setPositionY(y - tile->GetSize().height / 2);
        _home_content->addChild(tile);
        y -= tile->GetSize().height;
    };

    stackTile(CreateTileOfNextLevel());

    knUILayoutableMenu* menu = knUI::CreateMenu(_home_content);
    Node* play = UI::CreateButton(menu, UI::BLUE, "continue", knLoc::Get->GetText("play"), "play", true);
    const Size button = play->getContentSize();
    play->setPosition({(titleWidth - button.width) / 2, y - button.height / 2});
    y = play->getPosition().y - button.height;

    if (Pack* today = GetFirstDailyPack(0))
        stackTile(PackNode::create(today, PackNode::NO_MARK, nullptr));
}

void GMMainMenu::_SetPacksLayout() {
    _packs.Clear();

    float y = 0;
    for (Pack* pack : ListPacks(_daily)) {
        PackNode* tile = PackNode::create(pack, PackNode::NO_MARK, nullptr);
        _packs.AddPiece(tile,
                        knUILayout::create(ONSCREEN, {CENTER.x, y}, TOP_CENTER, InMenuWidths(FULL_WIDTH),
                                           knUILayout::NO_MAXIMUM, knUIPositionType::YInNodeHeightsFromBottom),
                        TO_THE_RIGHT);
        tile->SetLayout(OFFSCREEN);
        tile->ReLayout(/*remeasure=*/false);
        y -= PACK_PITCH_IN_TILE_HEIGHTS;
    }

    const auto tileY = [this](std::size_t i) {
        return i < _packs.pieces.size() ? _packs.pieces[i]->GetNode()->getPosition().y : 0;
    };
    _pack_pitch = tileY(0) - tileY(1);
}

void GMMainMenu::_SetLevelsLayout() {
    _levels.Clear();

    if (PackNode* tile = PackNode::create(_relevent_pack, PackNode::NO_MARK, &_pager)) {
        if (_relevent_pack->GetNbSubPacks() > 0)
            _AddLevelGrid(_relevent_pack);
        _levels.AddPiece(tile, knUILayout::create(ONSCREEN, TOP_CENTER, TOP_CENTER, GRID_TILE_SIZE, GRID_TILE_MAX_SIZE),
                         TO_THE_RIGHT);
    }

    knUILayoutableMenu* menu = knUI::CreateMenu(_levels.node, "back");
    knUILayoutableMenuItemSprite* back = knUI::CreateButton(menu, "button_back", "back_from_ls", knUIType::Back);
    back->setName("back_from_ls");
    _levels.AddPiece(back, knUILayout::create(ONSCREEN, TOP_LEFT, TOP_LEFT, InMenuWidths(BACK_BUTTON_WIDTH)),
                     TO_THE_RIGHT);
}

void GMMainMenu::_AddLevelGrid(Pack* pack) {
    LevelsNode* grid = LevelsNode::create(pack);
    _levels.AddPiece(grid,
                     knUILayout::create(ONSCREEN, GRID_BOTTOM, BOTTOM_CENTER, knUILayout::KEEP_SCALE,
                                        knUILayout::NO_MAXIMUM, knUIPositionType::KeepX),
                     DOWNWARDS);

    const Size screen = knGraphics::Get->GetSafeSize();
    const float pageWidth =
        std::min(screen.width / MIN_SCREEN_WIDTH_IN_PAGES, MAX_PAGE_WIDTH_IN_SCREEN_HEIGHTS * screen.height);
    const float scale = pageWidth / grid->GetPageWidth();
    grid->setScale(scale);

    // The levels beyond the last full sub-pack have no page.
    const int pages = pack->GetNbSubPacks();
    _pager.Init(WHOLE_SCREEN, grid, pages, (screen.width - pageWidth) / 2, -(pageWidth + scale * grid->GetPageGap()),
                std::clamp(_relevent_subpack, 0, pages - 1), knSwipeDir::Horizontal, knSwipeBase::ANY_LAYER);

    _levels.AddPiece(knSwipeDotsNode::create(_pager, "swipe_dot_on.png", "swipe_dot_off.png"),
                     knUILayout::create(ONSCREEN, GRID_BOTTOM, DOTS_PIVOT, DOTS_SIZE, DOTS_MAX_SIZE), TO_THE_RIGHT);
}

void GMMainMenu::_SetSettingsLayout() {
    _settings_screen.Clear();

    // It hangs from the bottom of the screen, until its node is scrolled up.
    _settings = Settings::create();
    _settings_screen.AddPiece(
        _settings, knUILayout::create(ONSCREEN, BOTTOM_CENTER, TOP_CENTER, InMenuWidths(SETTINGS_WIDTH)), TO_THE_RIGHT);
}
