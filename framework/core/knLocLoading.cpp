/*
 * Loads the table and then the fonts one after another, advancing at most one step in each
 * LoadUpdate. For each font it requests the first page's picture, waits, and then loads the font
 * itself. The picture's callback only moves _step on; the work stays in LoadUpdate.
 */
#include "engine/assets/TextureCache.h"
#include "engine/system/Director.h"
#include "engine/text/FontCache.h"
#include "framework/core/knGenerics.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knUI.h"

using namespace engine;

void knLoc::Load() {
    knContent::Load();
    // This must come before _step changes, or SetLanguage would report that it is too late.
    if (!_language_set)
        SetLanguage(GetSystemLanguage());
    _step = Step::ReadTable;
    _font_index = 0;
    _state = State::Loading;
}

void knLoc::LoadUpdate(float dt) {
    knContent::LoadUpdate(dt);
    if (_step == Step::ReadTable) {
        // Every screen is made of these texts and fonts, so without one of them the program has nothing to show.
        if (!LoadCSV(_language))
            return _GiveUp();
        _step = Step::RequestFont;
    } else if (_step == Step::RequestFont) {
        // After the last font _step stays at FontArrived, so the IsLoaded test below keeps
        // _FinishFont from running again with an index past the end.
        _RequestFont();
    } else if (_step == Step::FontArrived && !IsLoaded()) {
        _FinishFont();
    }
}

void knLoc::Unload() {
    knContent::Unload();
    // A picture that arrives after this no longer finds AwaitFont and changes nothing.
    _step = Step::NotStarted;
}

void knLoc::_RequestFont() {
    // Set before the request, so that a callback that runs at once isn't ignored.
    _step = Step::AwaitFont;
    // "fonts/eu.fnt" gives "fonts/eu_0.png".
    const std::string firstPage = knGenerics::Replace(_fonts[_font_index], ".fnt", "_0.png");
    Director::get().getTextures().loadAsync(firstPage, _lifetime.Guard([this](Texture*) {
        if (_step == Step::AwaitFont)
            _step = Step::FontArrived;
    }));
}

void knLoc::_FinishFont() {
    // The font's own reader has named the file at fault.
    if (!Director::get().getFonts().load(_fonts[_font_index]))
        return _GiveUp();
    if (++_font_index < _fonts.size()) {
        _step = Step::RequestFont;
        return;
    }
    _state = State::Loaded;
    knUI::SetupButtonsDef();
}

float knLoc::GetLetterWidth(char32_t character, const std::string& font) const {
    const BitmapFont* loaded = Director::get().getFonts().load(font.empty() ? GetFont() : font);
    if (const BitmapFont::Glyph* glyph = loaded ? loaded->findGlyph(character) : nullptr)
        return glyph->advance;
    knLog::Error("could not find letter width, make sure you put the ref icon in the font");
    return 0;
}
