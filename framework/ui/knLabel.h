#pragma once

#include "engine/text/Label.h"

#include <map>

/// A label whose text may hold runs of colour: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" opens one and "</color>" ends
/// it. Runs do not nest. getString() gives the text without the tags.
class knLabel : public engine::Label {
public:
    /// The colour that begins at a letter's index. An alpha of 0 stands for the label's opacity.
    using LetterColors = std::map<std::size_t, engine::Color4B>;

    /// For a bound of ScaleToFit.
    static constexpr float UNBOUNDED = -1;

    /// In the current language's font. Lines wrap at `maxLineWidth` unless it is 0. Null when the font cannot be read.
    static knLabel* create(const std::string& text, engine::TextAlignment alignment = engine::TextAlignment::Left,
                           int maxLineWidth = 0, engine::Vec2 imageOffset = {});
    static knLabel* createWithBMFont(const std::string& fontFile, const std::string& text,
                                     engine::TextAlignment alignment = engine::TextAlignment::Left,
                                     int maxLineWidth = 0, engine::Vec2 imageOffset = {});

    /// Returns the text without its tags and fills `letterColors`; each run ends in `ownColor`.
    static std::string ConvertColors(const std::string& text, LetterColors& letterColors, engine::Color3B ownColor);

    void setString(const std::string& text) override;
    void setColor(engine::Color3B color) override;
    /// The text as it was set, tags included.
    const std::string& GetRawString() const { return _raw_text; }

    /// Scales the label to that width, within one of the two bounds.
    void ScaleToFit(float width, float minScale = UNBOUNDED, float maxScale = UNBOUNDED);
    /// Wraps the label at `width`, and shrinks it from `scale` on until it breaks no word and has at most `maxLines`
    /// lines, or as many as its line feeds force. With `maxLines` below 1 it only wraps.
    void ScaleToFitMultiline(float width, float scale, int maxLines);

    engine::Color4B getLetterColor(std::size_t index, engine::Color4B displayed) const override;

protected:
    /// False when the font cannot be read.
    bool _Init(const std::string& fontFile, const std::string& text, engine::TextAlignment alignment, int maxLineWidth,
               engine::Vec2 imageOffset);

private:
    std::string _raw_text;
    LetterColors _letter_colors;
};
