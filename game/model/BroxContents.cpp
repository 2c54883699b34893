#include "engine/assets/TextureCache.h"
#include "engine/system/Director.h"
#include "engine/system/Files.h"
#include "framework/core/knContentAnimation.h"
#include "framework/core/knContentFunc.h"
#include "framework/core/knContentSound.h"
#include "framework/core/knContentSpriteFrame.h"
#include "framework/core/knContentTexture2D.h"
#include "framework/services/knCloudSaveContent.h"
#include "game/model/Brox.h"
#include "game/model/SaveData.h"
#include "game/model/SaveGameContent.h"
#include "game/play/GMGame.h"

namespace {

constexpr bool PERSISTENT = true;
/// Expected load times, in seconds.
constexpr float ONE_STEP = 0;
constexpr float SPRITE_SHEET_LOAD_TIME = 3;

constexpr const char* FIRST_PACK = "A";
const std::string SPRITE_SHEET = "1";

struct TextTag {
    const char* tag;
    const char* replacement;
};

// The icons are glyphs of the fonts, at code points that no text uses.
constexpr TextTag TEXT_TAGS[] = {
    {"<hint>", "<color=#fe5f35>"},  {"</hint>", "</color>"},      {"<role>", "<color=#923722>"},
    {"</role>", "</color>"},        {"<hl1>", "<color=#428f9f>"}, {"</hl1>", "</color>"},
    {"<hlrc>", "<color=#428f9f>"},  {"</hlrc>", "</color>"},      {"<help>", "\u0089"},
    {"<iconbase>", "\u0081\u0087"}, {"<iconnb>", "\u0083"},       {"<iconmercury>", "\u0084"},
    {"<iconempty>", "\u0086"},      {"<iconhard>", "\u0088"},     {"<gpgupload>", "\u0082"},
    {"<iconach>", "\u008A"},        {"<iconlead>", "\u008B"},
};

/// A new player skips the menu and begins with the tutorial. As the last of the start-up contents, it also knows that
/// the game will run, so what the save's load would change in the save folder can now be changed.
void ChooseStartingGameMode() {
    // What can't be settled yet fails the next save, which says why.
    SaveData::Main->SettleSaveFolder();
    if (!SaveData::Main->CompletedAtLeastOneLevel())
        GMGame::LoadGameWithLevel(FIRST_PACK, 0);
}

std::string GetTitleFile(knLanguage language) {
    return "title_" + knLoc::GetLanguageAsString(language) + ".png";
}

} // namespace

template <class Content, class... Args>
knContent* Brox::_MakeContent(Args&&... args) {
    return _startup_contents.emplace_back(std::make_unique<Content>(std::forward<Args>(args)...)).get();
}

void Brox::_ReadAhead() {
    engine::TextureCache& textures = engine::Director::get().getTextures();
    textures.readAhead(Background::PICTURE);
    textures.readAhead(SPRITE_SHEET + ".png");
}

std::vector<knContent*> Brox::_CreateStartupContents() {
    _packs.PreLoad("classic");
    _packs.PreLoad("daily");
    // In the order of their indexes in Fonts.h.
    GetLoc().AddSecondaryFont("numbers_levels");
    GetLoc().AddSecondaryFont("numbers_grid");

    // The save is checked against the packs, and names the language of the texts and of the title.
    std::vector<knContent*> list = {
        _MakeContent<knContentTexture2D>(Background::PICTURE, PERSISTENT),
        &_packs,
        _MakeContent<SaveGameContent>(),
    };
    for (int id = 0; id < Sounds::NB_SOUNDS; ++id)
        list.push_back(_MakeContent<knContentSound>(Sounds::GetSoundNameById(id), PERSISTENT));
    list.push_back(&GetLoc());
    list.push_back(_MakeContent<knContentSpriteFrame>(SPRITE_SHEET + ".plist", PERSISTENT, SPRITE_SHEET_LOAD_TIME));
    list.push_back(_MakeContent<knContentAnimation>("eol_anim", PERSISTENT));
    list.push_back(_MakeContent<knContentTexture2D>("title_loc", &Brox::GetLocalizedTitleImage, PERSISTENT, ONE_STEP));
    list.push_back(_MakeContent<knCloudSaveContent>());
    list.push_back(
        _MakeContent<knContentFunc>("ChooseStartingGameMode", !PERSISTENT, ONE_STEP, &ChooseStartingGameMode));

    for (knContent* content : list)
        knContents::Get->Add(content);
    return list;
}

void Brox::_AddLocReplacements() {
    for (const auto& [tag, replacement] : TEXT_TAGS)
        GetLoc().AddReplacement(tag, replacement);
}

std::string Brox::GetLocalizedTitleImage() {
    Brox& game = dynamic_cast<Brox&>(*Get);
    if (game._title_image.empty())
        game._ComputeLocalizedTitleImage();
    return game._title_image;
}

void Brox::_ComputeLocalizedTitleImage() {
    _title_image = GetTitleFile(GetLoc().GetLanguage());
    if (engine::files::exists(_title_image))
        return;

    knLog::Report("", "Language title not found, using default");
    _title_image = GetTitleFile(knLanguage::English);
    if (!engine::files::exists(_title_image))
        knLog::Error("didn't find any title");
}
