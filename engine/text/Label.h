#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text in a bitmap font. Its content size follows every change at once; its anchor starts at the centre.
class Label : public Node {
public:
    Label();

    /// Null when the font cannot be read.
    static Label* create(const std::string& fontFile, const std::string& text);

    /// `imageOffset` is where the font's pictures begin inside their pages. False, and no change, when the font cannot
    /// be read.
    bool setFont(const std::string& fontFile, Vec2 imageOffset = {});

    const std::string& getString() const { return _text; }
    virtual void setString(const std::string& text);

    TextAlignment getAlignment() const { return _alignment; }
    void setAlignment(TextAlignment alignment);

    /// Lines wrap at this width; 0 means that they do not.
    float getMaxLineWidth() const { return _max_line_width; }
    void setMaxLineWidth(float width);

    int getLineCount() const { return _layout.line_count; }

    /// Whether a word was too wide for a line and had to be broken.
    bool hasBrokenWord() const { return _layout.broke_word; }

protected:
    /// The colour, with straight alpha, of the character at `index` (code points, spaces and line feeds counted), given
    /// the colour and opacity that the label is shown with.
    virtual Color4B getLetterColor(std::size_t index, Color4B displayed) const;

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    Ref<BitmapFont> _font;
    Vec2 _image_offset;
    std::string _text;
    TextAlignment _alignment = TextAlignment::Left;
    float _max_line_width = 0;
    TextLayout _layout;
};

} // namespace engine
