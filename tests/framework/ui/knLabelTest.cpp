/*
 * Checks how a bitmap-font label turns colour tags into runs of letters, how it draws and fades
 * those runs, and how it scales to a width or to a number of lines. The fixture stores a small
 * font description in the app before a test body runs, and Add makes labels from it. Letters in
 * that font advance by 20, so the expected widths, pixels and scales follow by simple arithmetic.
 */
#include "framework/ui/knLabel.h"

#include "framework/ui/knUILayoutableLabel.h"
#include "tests/framework/ui/UIFixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 255, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};

/// Every letter is a white square, 20 wide; "b" lies on a second page.
constexpr const char* FONT = "common lineHeight=20 base=20 pages=2\n"
                             "page id=0 file=\"blank.png\"\n"
                             "page id=1 file=\"blank.png\"\n"
                             "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=20 page=0\n"
                             "char id=97 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n"
                             "char id=98 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=1\n";

class knLabelTest : public testing::Test {
protected:
    knLabelTest() { app.ExtraData().Write("squares.fnt", FONT); }

    knLabel* Add(const std::string& text) {
        knLabel* label = app.Add(knLabel::createWithBMFont("squares.fnt", text));
        // With this anchor the label starts at its position, so letter n covers x from 20n to 20n
        // + 20, which the pixel test relies on.
        label->setAnchorPoint(BOTTOM_LEFT);
        return label;
    }

    TestApp app;
};

TEST_F(knLabelTest, TurnsTagsIntoColoursByLetter) {
    // Alpha 0 in an entry means that no alpha was given, so the label's own alpha applies when the
    // letter is drawn.
    constexpr Color4B OWN{1, 2, 3, 0};
    constexpr Color4B RED_RUN{255, 0, 0, 0};
    struct Case {
        std::string text, shown;
        knLabel::LetterColors colors;
        std::string error;
    };
    for (const Case& row : {
             // Keys count shown letters, not source characters: the tags drop out, bc becomes
             // letters 1 and 2, and the closing tag adds an entry at 3 that returns to the label's
             // own colour. In the next row each multi-byte character also counts as one letter.
             Case{"a<color=#ff0000>bc</color>d", "abcd", {{1, RED_RUN}, {3, OWN}}},
             {"é漢😀<color=#00FF0080>x</color>", "é漢😀x", {{3, {0, 255, 0, 128}}, {4, OWN}}},
             {"<color=#ff0000>a</color><color=#0000ff>b</color>", "ab", {{0, RED_RUN}, {1, {0, 0, 255, 0}}, {2, OWN}}},
             {"<color=#ff0000></color>a", "a", {{0, OWN}}},
             {"<color=#ff0000>ab", "ab", {{0, RED_RUN}}, "mismatch <color></color> in <color=#ff0000>ab"},
             {"ab</color>", "ab</color>", {}, "<color></color> mismatch in ab</color>"},
             {"ab<color=#", "ab", {}, "mismatch <color></color> in ab<color=#"},
             {"ab<color=#ff000080", "ab", {}, "mismatch <color></color> in ab<color=#ff000080"},
             {"a\xff", "a\uFFFD", {}, "couldn't convert to utf16?"},
         }) {
        // The stale entry must be gone afterwards, even in rows that expect no colours at all.
        knLabel::LetterColors colors{{9, RED}};
        EXPECT_EQ(knLabel::ConvertColors(row.text, colors, OWN.rgb()), row.shown);
        EXPECT_EQ(colors, row.colors) << row.text;
        EXPECT_EQ(app.Log().TakeErrors(), row.error.empty() ? knGame::Texts{} : knGame::Texts{row.error});
    }
}

TEST_F(knLabelTest, EveryLetterGetsTheColourOfItsRunWhateverItsPage) {
    knLabel* label = Add("ab<color=#ff0000> ba</color>b<color=#0000ff>b</color>a");
    label->setColor(GREEN.rgb());
    // Each probe hits the middle of a letter, so letter 3 is read at x = 70. Letter 2 is the
    // space, which draws nothing, and is left out.
    for (const auto& [letter, color] :
         {std::pair{0, GREEN}, {1, GREEN}, {3, RED}, {4, RED}, {5, GREEN}, {6, BLUE}, {7, GREEN}})
        EXPECT_EQ(app->ReadPixel({20.0f * letter + 10, 10}), color) << letter;
}

TEST_F(knLabelTest, ARunFadesWithTheLabelUnlessItHasAnAlpha) {
    const knLabel* label = Add("<color=#ff0000>a</color><color=#ff000080>a</color>");
    EXPECT_EQ(label->getLetterColor(0, withAlpha(WHITE, 40)).a, 40);
    EXPECT_EQ(label->getLetterColor(1, withAlpha(WHITE, 40)).a, 128);
}

TEST_F(knLabelTest, ScalesToAWidthWithinABound) {
    struct Case {
        float width, min, max, scale;
    };
    knLabel* label = Add("aaaaaaaaaa");
    // Ten letters are 200 wide, so a width of 300 asks for 1.5 and 100 asks for 0.5. A negative
    // bound is no bound, which is why 1.5 passes only in the third row.
    for (const Case& row : {Case{300, -1, 1, 1}, {100, -1, 1, 0.5f}, {300, -1, -1, 1.5f}, {100, 0.8f, -1, 0.8f}}) {
        label->ScaleToFit(row.width, row.min, row.max);
        EXPECT_FLOAT_EQ(label->getScale(), row.scale);
    }
    // An empty label has no width to divide by, so it keeps the 0.8 from the last row.
    label->setString("");
    label->ScaleToFit(100);
    EXPECT_FLOAT_EQ(label->getScale(), 0.8f);
}

TEST_F(knLabelTest, ShrinksUntilItsLinesFit) {
    struct Case {
        const char* text;
        int max_lines;
        float scale;
        int lines;
    };
    // At full size "aa aa" is 100 wide and breaks at 92. Two steps of 0.95 give 0.9025 and 90.25,
    // which fits. A limit of 0 accepts any number of lines, a word too long to wrap shrinks even
    // when its line count is fine, and written line breaks can't be removed, so shrinking stops
    // once only those remain.
    for (const Case& row : {Case{"aa aa aa", 2, 0.9025f, 2},
                            {"aa aa aa", 0, 1, 3},
                            {"aaaaa", 3, 0.9025f, 1},
                            {"a\na\na", 2, 1, 3},
                            {"aa aa\na\na", 1, 0.9025f, 3}}) {
        knLabel* label = Add(row.text);
        label->ScaleToFitMultiline(92, 1, row.max_lines);
        EXPECT_FLOAT_EQ(label->getScale(), row.scale) << row.text;
        EXPECT_EQ(label->getLineCount(), row.lines) << row.text;
    }
}

TEST_F(knLabelTest, NoLabelIsMadeWithoutItsFont) {
    EXPECT_EQ(knLabel::createWithBMFont("missing.fnt", "a"), nullptr);
    EXPECT_EQ(knUILayoutableLabel::createWithBMFont("missing.fnt", "a"), nullptr);
    // Both calls fail, yet there is one error in total: asking again for the same missing font
    // adds none.
    EXPECT_EQ(app.Log().TakeErrors().size(), 1u);
}

} // namespace
