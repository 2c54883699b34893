/*
 * Keeps the text laid out between frames: the setters store their value and run layOut(), which
 * also sets the content size, and draw() only turns the stored letters into quads.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/system/Director.h"
#include "engine/text/FontCache.h"

namespace engine {

Label::Label() {
    setAnchorPoint(CENTER);
}

Label* Label::create(const std::string& fontFile, const std::string& text) {
    auto* label = make<Label>();
    if (!label->setFont(fontFile))
        return nullptr;
    // An empty text returns early in setString(), which is enough, as setFont() has already laid
    // it out.
    label->setString(text);
    return label;
}

bool Label::setFont(const std::string& fontFile, Vec2 imageOffset) {
    BitmapFont* font = Director::get().getFonts().load(fontFile);
    if (!font)
        return false;
    _font = font;
    _image_offset = imageOffset;
    layOut();
    return true;
}

void Label::setString(const std::string& text) {
    if (_text == text)
        return;
    _text = text;
    layOut();
}

void Label::setAlignment(TextAlignment alignment) {
    // exchange() stores the new value and hands back the old one, so the text is laid out again
    // only on a change.
    if (std::exchange(_alignment, alignment) != alignment)
        layOut();
}

void Label::setMaxLineWidth(float width) {
    if (std::exchange(_max_line_width, width) != width)
        layOut();
}

Color4B Label::getLetterColor(std::size_t, Color4B displayed) const {
    return displayed;
}

void Label::layOut() {
    // Text, alignment and width may be set before there is a font; setFont() then lays out with
    // what they stored.
    if (!_font)
        return;
    _layout = layOutText(*_font, _text, _alignment, _max_line_width);
    setContentSize(_layout.size);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const Color4B displayed = withAlpha(state.color, state.opacity);
    for (const TextLayout::Letter& letter : _layout.letters) {
        const Texture& page = _font->getPage(letter.page);
        const Rect uv = page.toUv({letter.source.origin + _image_offset, letter.source.size});
        // Premultiplied last, because getLetterColor() answers with straight alpha.
        const Color4B color = getLetterColor(letter.index, displayed).premultiplied();
        renderer.addQuad(page, makeQuad(state.transform, letter.box, uv, color));
    }
}

} // namespace engine
