/*
 * Checks how labels wrap, measure, align, colour and draw text, with a tiny bitmap font whose
 * pixels can be spelled out as letters. The fixture writes the font and its two page pictures to
 * temporary files before each test, and most tests let Add turn a text into a placed label. They
 * then compare its size and line count or the pixels in a corner of the picture, and expect a
 * faulty font or text to leave one error in the log.
 */
#include "engine/text/Label.h"

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Every letter is a block of 2 by 1 at the top of a line of 2: "a" is red, "b" green and, on the second page, "中" and
// "한" blue and an icon yellow. The combining acute accent is a white dot under the letter before it.
constexpr const char* FONT = R"(info face="blocks"
common lineHeight=2 base=1 pages=2
page id=0 file="first.png"
page id=1 file="second.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=1 page=0
char id=97 x=0 y=0 width=2 height=1 xoffset=0 yoffset=0 xadvance=2 page=0
char id=98 x=0 y=1 width=2 height=1 xoffset=0 yoffset=0 xadvance=2 page=0
char id=20013 x=0 y=0 width=2 height=1 xoffset=0 yoffset=0 xadvance=2 page=1
char id=54620 x=0 y=0 width=2 height=1 xoffset=0 yoffset=0 xadvance=2 page=1
char id=133 x=0 y=1 width=2 height=1 xoffset=0 yoffset=0 xadvance=2 page=1
char id=769 x=0 y=2 width=1 height=1 xoffset=-1 yoffset=1 xadvance=0 page=1
kerning first=98 second=97 amount=1
)";

class LabelTest : public EngineFixture {
protected:
    // The font names its pages without a folder and they are looked up beside it, so all three
    // files go into fonts. One letter stands for one pixel, and the third row of the second
    // picture supplies the accent's dot.
    LabelTest() {
        temp.Write("fonts/blocks.fnt", FONT);
        WritePicture("fonts/first.png", {"RR", "GG"});
        WritePicture("fonts/second.png", {"BB", "YY", "WW"});
    }

    // A width of 0 sets no limit.
    Label* Add(const std::string& text, float width = 0) {
        Label* label = Place(Label::create("fonts/blocks.fnt", text));
        label->setMaxLineWidth(width);
        return label;
    }
};

} // namespace

// With 1 of kerning between b and a, the first line takes 2+1+2+1+2 = 8, so 中 no longer fits into
// 9 and wraps. The accent goes back 1 from x = 8 and lands in column 7 of the row below its
// letter.
TEST_F(LabelTest, DrawsWrappedLinesFromTwoPages) {
    Label* label = Add("ba a\u0301 中\u0085", 9);
    EXPECT_EQ(Corner(9, 4), (Rows{"GG.RR.RR.", ".......W.", "BBYY.....", "........."}));
    // Lines are aligned within the longest one, 8 wide, not within the limit of 9: the second, 4
    // wide, starts at (8-4)/2 = 2 when centred and at 8-4 = 4 on the right.
    label->setAlignment(TextAlignment::Center);
    EXPECT_EQ(Corner(9, 2), (Rows{"..BBYY...", "........."}));
    label->setAlignment(TextAlignment::Right);
    EXPECT_EQ(Corner(9, 2), (Rows{"....BBYY.", "........."}));
}

// "aa bb" needs 4+1+4 = 9, so at 8 it breaks, and the space at the break adds no width. 中中中 may
// part between characters without counting as a broken word, while Hangul parts at the space: a
// break between syllables would give a first line of 5. U+0085 has a glyph here and ends no line.
// A limit narrower than a letter still leaves one letter with its accent on each line.
TEST_F(LabelTest, MeasuresAndBreaksItsTextAtOnce) {
    const struct {
        const char* text;
        float width;
        Size size;
        int lines;
        bool broke_word;
    } cases[] = {
        {"", 0, {0, 0}, 0, false},        {"aa bb", 0, {9, 2}, 1, false},    {"aa bb", 9, {9, 2}, 1, false},
        {"aa bb", 8, {4, 4}, 2, false},   {"\na", 0, {2, 4}, 2, false},      {"中中中", 4, {4, 4}, 2, false},
        {"aaa", 4, {4, 4}, 2, true},      {"a\u0085a", 6, {6, 2}, 1, false}, {"a\u0301a\u0301", 1, {2, 4}, 2, true},
        {"한 한한", 6, {4, 4}, 2, false},
    };
    for (const auto& [text, width, size, lines, brokeWord] : cases) {
        SCOPED_TRACE(text);
        Label* label = Add("b", width);
        label->setString(text);
        EXPECT_EQ(label->getContentSize(), size);
        EXPECT_EQ(label->getLineCount(), lines);
        EXPECT_EQ(label->hasBrokenWord(), brokeWord);
    }
}

// The indices are 中 0, space 1, line feed 2, a 3 and b 4, so hiding 3 blanks the a. The b stays in
// its place because a hidden letter keeps its width.
TEST_F(LabelTest, ColoursLettersByAnIndexThatCountsSpacesAndLineFeeds) {
    class FourthHidden : public Label {
        Color4B getLetterColor(std::size_t index, Color4B displayed) const override {
            return index == 3 ? Color4B{} : displayed;
        }
    };
    Label* label = Place(make<FourthHidden>());
    label->setFont("fonts/blocks.fnt");
    label->setString("中 \nab");
    EXPECT_EQ(Corner(4, 4), (Rows{"BB..", "....", "..GG", "...."}));
}

TEST_F(LabelTest, AMissingOrDamagedFontIsOneError) {
    const std::string font = FONT;
    temp.Write("fonts/cut.fnt", font.substr(0, font.find("xadvance=2")));
    temp.Write("fonts/stray.fnt", font + "char id=99 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=2");
    temp.Write("pageless.fnt", font);
    const std::pair<const char*, const char*> cases[] = {{"none.fnt", "none.fnt"},
                                                         {"fonts/cut.fnt", "cut.fnt"},
                                                         {"fonts/stray.fnt", "stray.fnt"},
                                                         {"pageless.fnt", "first.png"}};
    for (const auto& [file, blamed] : cases) {
        // Two attempts precede the check, so a font that failed once must not be reported again.
        EXPECT_EQ(Label::create(file, "a"), nullptr);
        EXPECT_EQ(Label::create(file, "b"), nullptr);
        ExpectOneError(blamed);
    }
}

TEST_F(LabelTest, AMissingGlyphOrBadUtf8IsLoggedAndLeftOut) {
    // The literal is split because the hex escape would otherwise take the following a as another
    // digit.
    for (const char* text : {"aza", "a\xFF"
                                    "a"}) {
        EXPECT_EQ(Add(text)->getContentSize(), (Size{4, 2}));
        ExpectOneError("no glyph");
    }
}

TEST_F(LabelTest, WrapsAroundACodePointThatNoFontHasOrBytesThatAreNoUtf8) {
    // Noncharacters, U+FFFF among them, which the line breaker takes for the end of its text; then a lone surrogate,
    // a code point past U+10FFFF, overlong forms of a space and of a slash, and a sequence cut short.
    const char* const strays[] = {"\uFFFF",       "\uFFFE",           "\uFDD0",   "\U0001FFFF",   "\U0010FFFF",
                                  "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xA0", "\xE0\x80\xAF", "\xC3"};
    for (const char* stray : strays) {
        for (const std::string& text :
             {std::string(stray) + "aa bb", "aa " + std::string(stray) + "bb", "aa bb" + std::string(stray)}) {
            SCOPED_TRACE(testing::PrintToString(text));
            Label* label = Add("b", 8);
            label->setString(text);
            ExpectOneError("no glyph");
            // The stray adds no width and does not end the text: "aa bb" is 9 wide without it, so
            // at a limit of 8 it still makes two lines of 4.
            EXPECT_EQ(label->getContentSize(), (Size{4, 4}));
            EXPECT_EQ(label->getLineCount(), 2);
            EXPECT_FALSE(label->hasBrokenWord());
        }
    }
}
