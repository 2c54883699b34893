/*
 * Turns rows of letters into pictures and pixels back into letters, so that a test can compare
 * what was drawn with text it can read. One palette serves both ways. Rows run from top to bottom,
 * as they do in an image.
 */
#include "tests/engine/EngineFixture.h"

#include <map>

using namespace engine;

namespace {

const std::map<char, Color4B> PALETTE{{'.', {0, 0, 0, 0}},     {'R', {255, 0, 0, 255}},   {'G', {0, 255, 0, 255}},
                                      {'B', {0, 0, 255, 255}}, {'Y', {255, 255, 0, 255}}, {'W', {255, 255, 255, 255}}};

char LetterOf(Color4B pixel) {
    // Rendering may round a channel, so 2 either way is allowed: red 253 still reads as R, red 252
    // as '?'. Alpha is not compared, which is why opaque black also reads as '.'.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    for (const auto& [letter, color] : PALETTE) {
        if (near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b))
            return letter;
    }
    return '?';
}

} // namespace

// Needs at least one row, and rows of equal length, as the width comes from the first alone. A
// letter outside the palette makes the lookup throw.
Image EngineFixture::Picture(const Rows& rows) {
    Image image{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    for (const std::string& row : rows) {
        for (const char letter : row) {
            const Color4B color = PALETTE.at(letter);
            for (const std::uint8_t channel : {color.r, color.g, color.b, color.a})
                image.rgba.push_back(channel);
        }
    }
    return image;
}

EngineFixture::Rows EngineFixture::ToRows(const Image& image) {
    Rows rows;
    for (int y = 0; y < image.height; ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < image.width; ++x)
            row += LetterOf(image.at(x, y));
    }
    return rows;
}

Sprite* EngineFixture::SpriteOf(const Rows& rows) {
    return Sprite::createWithTexture(make<Texture>(Picture(rows)));
}

void EngineFixture::WritePicture(const std::string& name, const Rows& rows) const {
    // The empty file is written first to get its path in the search folder, and the picture is
    // then saved over it.
    ASSERT_TRUE(Picture(rows).save(temp.Write(name, "")));
}

// The frame's last rows are its bottom ones. Of 100 captured rows, a corner 2 high drops the first
// 98 and keeps the rest in order, with the upper row first; each is then cut to the width.
EngineFixture::Rows EngineFixture::Corner(std::size_t width, std::size_t height) {
    Rows rows = ToRows(test.Capture());
    rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(height));
    for (std::string& row : rows)
        row.resize(width);
    return rows;
}

void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void engine::PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

// The plus turns each channel into an int, as a byte would be printed as a character.
void engine::PrintTo(Color4B color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
