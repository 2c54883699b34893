/*
 * Builds the settings screen as two titled boxes, options above credits, and answers some of the
 * messages of its buttons. The constructor has to build the options first, because the size of the
 * sound toggle becomes `_unit`, and the distances in both boxes are multiples of it. Each box is
 * sized around its finished content and then given its header. The toggles take their pictures
 * from `SaveData::Main`, which must therefore be set before the screen is created.
 */
#include "game/menus/Settings.h"

#include "engine/scene/NineSliceSprite.h"
#include "framework/core/knGame.h"
#include "framework/services/knCloudSave.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/AutoHintsUI.h"
#include "game/menus/GMMainMenu.h"
#include "game/menus/LevelCounterNode.h"
#include "game/model/Config.h"
#include "game/model/SaveData.h"
#include "game/play/UI.h"

using namespace engine;

namespace {

constexpr const char* BOX_PICTURE = "box_bg.png";
constexpr const char* HEADER_PICTURE = "box_header_blue.png";

// In unit widths.
constexpr float OPTION_SPACING = 0.2f;
constexpr float BOX_WIDTH = 8;
constexpr float CREDITS_WIDTH = 7.5f;
constexpr float HEADER_PADDING = 1.5f;

// In unit heights.
constexpr float DIFFICULTY_Y = -1.4f;
constexpr float OPTIONS_RISE = 0.7f;
constexpr float BOX_SPACING = 0.5f;
// Added once to the height of the content, so it is the space above and below together.
constexpr float BOX_PADDING = 1;
constexpr float UNTITLED_BOX_PADDING = 0.7f;
constexpr float CONTENT_DROP = 0.25f;
constexpr float TITLE_INDENT = 0.1f;

// The stretchable centres, in widths of their pictures.
constexpr float BOX_CENTER_START = 0.3f;
constexpr float BOX_CENTER_LENGTH = 0.4f;
constexpr float HEADER_CENTER_START = 0.1f;
// With the start at 0.1, the stretch covers 0.1 to 0.6 of the picture; the left tenth and the
// right four tenths keep their shape.
constexpr float HEADER_CENTER_LENGTH = 0.5f;

constexpr float TITLE_SCALE = 0.6f;
constexpr float CREDITS_SCALE = 0.7f;

struct Credit {
    const char* role_id;
    const char* people_id;
};

constexpr Credit CREDITS[] = {{"programming", "programmer"}, {"art", "artist"}, {"specialthanks", "thanks"}};

// The text is put together once, when the screen is built, so the version, the platform and the
// two parameters at its end are those of that moment.
std::string ComposeCredits() {
    const knLoc& loc = *knLoc::Get;
    std::string text;
    for (const Credit& credit : CREDITS)
        text += "<role>" + loc.GetText(credit.role_id) + "</role>\n" + loc.GetText(credit.people_id) + "\n\n";
    text += loc.GetText("othercredits") + "\n\n\n" + loc.GetText("copyright") + "\n" + knGame::Get->GetVersion() + "\n";
    text += knGame::GetPlatformShortName() + " release" + (knGame::_googleplay_instant ? " instant" : "") + "\n";
    // Parameter values of 1 and 3, for instance, end the credits with "A1H3".
    text += knFormat("A%dH%d", Config::GetParam(Config::ID_ADS), Config::GetParam(Config::ID_HINTS));
    return loc.ParseLoc(text);
}

// Makes a sprite just to read its unscaled size, then drops it.
Size SizeOfPicture(const std::string& name) {
    return Sprite::createWithSpriteFrameName(name)->getContentSize();
}

} // namespace

Settings::Settings() : knUILayoutableNode("settings") {
    _AddOptionsBox();
    _AddCreditsBox();
    AlignVertically(BOX_SPACING * _unit.height, knUIPosition::Middle, knUIPosition::Middle);
}

void Settings::_AddOptionsBox() {
    knUILayoutableMenu* menu = knUI::CreateMenu(nullptr, "menu_options");
    // The message doubles as the name of the button's node.
    const auto addOption = [menu](const std::string& picture, const std::string& message) {
        MenuItemSprite* button = knUI::CreateButton(menu, picture, message, knUIType::Normal);
        button->setName(message);
        return button;
    };
    // The pictures given to the three toggles are provisional: `SetIcons` replaces them at the end
    // of this method.
    _sound_button = addOption("menu_sound.png", "settings:sound");
    _contrast_button = addOption("menu_contrast_off.png", "settings:contrast");
    _left_handed_button = addOption("menu_lefthanded_off.png", "settings:lefthanded");
    addOption("menu_language", "settings:openlang");
    addOption("menu_stats", "settings:openstats");
    // Asked only here, so a service that becomes active later gets its button when the screen is
    // next created.
    if (CloudAchUI::IsActive())
        addOption("menu_" + knCloudSave::Get->GetLocId(), "settings:opencs");

    // Must come before the first use of `_unit`, in the next statement, and before either call of
    // `_CreateBox`.
    _unit = _sound_button->getContentSize();
    // The row is aligned before the difficulty button joins the menu, which gets its own place 1.4
    // unit heights below the menu's origin.
    menu->AlignHorizontally(OPTION_SPACING * _unit.width);
    UI::CreateButton(menu, UI::BLUE, "difficulty", knLoc::Get->GetText("difficulty"), "settings:difficulty", false)
        ->setPositionY(DIFFICULTY_Y * _unit.height);

    addChild(_CreateBox(BOX_PICTURE, HEADER_PICTURE, knLoc::Get->GetText("options"), menu));
    // Has to follow `_CreateBox`, which positions the menu itself. Together with the drop of 0.25
    // made there, the menu ends 0.45 unit heights above where it was centred, which makes room for
    // the difficulty button below the row.
    menu->setPositionY(menu->getPosition().y + OPTIONS_RISE * _unit.height);
    SetIcons();
}

void Settings::_AddCreditsBox() {
    knLabel* credits = knLabel::create(ComposeCredits());
    credits->setName("credits");
    credits->setColor(BLACK);
    credits->setScale(CREDITS_SCALE);
    // The limit applies before scaling, hence the division: 7.5 / 0.7 is about 10.7 units, which
    // the scale brings back to 7.5 on a box 8 units wide.
    credits->setMaxLineWidth(CREDITS_WIDTH * _unit.width / CREDITS_SCALE);
    addChild(_CreateBox(BOX_PICTURE, HEADER_PICTURE, knLoc::Get->GetText("credits"), credits));
}

Node* Settings::_CreateBox(const std::string& background, const std::string& header, const std::string& title,
                           Node* content) const {
    // The width stands for both sides, so the background picture has to be square. At 100 pixels,
    // the stretchable centre runs from 30 to 70 each way.
    const float side = SizeOfPicture(background).width;
    const Rect center{Vec2{side, side} * BOX_CENTER_START, Size{side, side} * BOX_CENTER_LENGTH};
    Node* box = NineSliceSprite::createWithSpriteFrameName(background, center);

    const float padding = (title.empty() ? UNTITLED_BOX_PADDING : BOX_PADDING) * _unit.height;
    // The content must be complete and scaled by now, as the box does not follow later changes.
    // With a unit height of 100, content 300 high gets a box of 400 with a title and 370 without.
    box->setContentSize({BOX_WIDTH * _unit.width, padding + knScenix::ComputeWorldBox(content).size.height});
    knScenix::PlaceAtCenter(box, content);
    // Under a title, centring leaves half a unit height above and below the content; the drop
    // turns that into 0.75 above, where the header sits, and 0.25 below.
    content->setPositionY(content->getPosition().y - CONTENT_DROP * _unit.height);

    if (!title.empty())
        knScenix::PlaceRelative(box, _CreateHeader(header, title), TOP_LEFT);
    return box;
}

Node* Settings::_CreateHeader(const std::string& picture, const std::string& title) const {
    const Size size = SizeOfPicture(picture);
    // The centre takes the full height of the picture, so a header stretches in width only.
    const Rect center{{HEADER_CENTER_START * size.width, 0}, {HEADER_CENTER_LENGTH * size.width, size.height}};
    Node* header = NineSliceSprite::createWithSpriteFrameName(picture, center);
    header->setAnchorPoint(TOP_LEFT);

    knLabel* label = knLabel::create(title);
    label->setScale(TITLE_SCALE);
    label->setAnchorPoint(CENTER_LEFT);
    label->setPosition({TITLE_INDENT * _unit.height, size.height / 2});
    header->addChild(label);
    // The content size of the label ignores its scale, so the scale is applied here. A title 200
    // wide with a unit width of 100 gives 200 * 0.6 + 150 = 270.
    header->setContentSize({label->getContentSize().width * TITLE_SCALE + HEADER_PADDING * _unit.width, size.height});
    return header;
}

// Reads the save but never changes it, so it has to be called again after a toggle has altered a
// setting.
void Settings::SetIcons() {
    const auto setIcon = [](MenuItemSprite* button, const char* picture) {
        button->setNormalImage(Sprite::createWithSpriteFrameName(picture));
    };
    const SaveData& save = *SaveData::Main;
    setIcon(_sound_button, save.sound ? "menu_sound.png" : "menu_sound_no.png");
    setIcon(_contrast_button, save.high_contrast ? "menu_contrast_on.png" : "menu_contrast_off.png");
    setIcon(_left_handed_button, save.left_handed ? "menu_lefthanded_on.png" : "menu_lefthanded_off.png");
}

// The auto hints messages carry a second prefix, which is cut off before they are passed on.
// Messages such as "sound" or "openlang" give false, which leaves them to the caller.
bool Settings::UICallback(const std::string& message) {
    if (message.starts_with(AutoHintsUI::MESSAGE_PREFIX))
        return AutoHintsUI::UICallback(message.substr(AutoHintsUI::MESSAGE_PREFIX.size()));

    if (message == "openstats") {
        LevelCounterNode::Popup()->Open();
        GMMainMenu::AddUIEvent("openstats");
    } else if (message == "difficulty") {
        AutoHintsUI::OpenPopup();
    } else {
        return false;
    }
    return true;
}
