#include "engine/render/Image.h"
#include "framework/core/knGenerics.h"
#include "framework/core/knTextCSVParser.h"
#include "framework/ui/knLabel.h"
#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/Solver.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Knz.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A larger grid finds nothing new, and takes seconds under the sanitizers.
constexpr int MOST_CELLS = 40 * 40;

/// A picture of this much a side is decoded within a millisecond, so the fuzzer tries many; a larger one only costs
/// more of the same rows.
constexpr int LARGEST_PICTURE_SIDE = 512;

/// However odd the level, its solution meets its numbers, so no deduction may contradict it.
void Solve(const Level& level) {
    Solver solver(&level);
    solver.SolveAll();
    if (std::ranges::count(level.owners.Cells(), nullptr) == 0) {
        EXPECT_TRUE(level.GetIncorrectCoords(solver.GetLevelState()).empty());
    }
    level.IsCorrect(solver.GetLevelState());
}

void UsePack(const Pack& pack) {
    for (const PackName form : {PackName::Full, PackName::Heading, PackName::Short})
        pack.GetName(form);
    pack.GetAnalyticsName();
    for (int subPack = 0; subPack < pack.GetNbSubPacks(); ++subPack)
        pack.GetSizeString(subPack);
    for (int index = 0; index < pack.GetNbLevels(); ++index) {
        const LevelDef& def = pack.GetLevelDef(index);
        if (std::int64_t{def.width} * def.height <= MOST_CELLS)
            Solve(Level(def));
    }
    Packs::Get->GetNextPack(&pack);
}

/// The input is a pack file, and also the text inside one.
class PackFileTarget : public FuzzTarget {
public:
    void Feed(const std::string& input) override {
        _app.ExtraData().Write("levels/raw.packs.knz", input);
        _app.ExtraData().Write("levels/packed.packs.knz", PackKnz(input));
        Packs packs;
        packs.PreLoad("raw");
        packs.PreLoad("packed");
        packs.Load();

        for (int index = 0; index < packs.GetNbClassicPacks(); ++index)
            UsePack(*packs.GetClassicPack(index));
        for (const Pack* pack : packs.GetDailyPacks(0))
            UsePack(*pack);
        _app.Log().Clear();
    }

private:
    TestApp _app{TestApp::Load::Texts};
};

/// Every text is also taken for a pattern, as a translator may put one anywhere.
class TextTableTarget : public FuzzTarget {
public:
    TextTableTarget() {
        knLoc::Get->AddReplacement("<hint>", "<color=#fe5f35>");
        knLoc::Get->AddReplacement("</hint>", "</color>");
    }

    void Feed(const std::string& input) override {
        const std::string path = _app.ExtraData().Write("table.csv", input);
        knTextCSVParser::Texts texts;
        knTextCSVParser(/*longest=*/true).Load(knLanguage::English, path, texts);
        knTextCSVParser(/*longest=*/false).Load(knLanguage::French, path, texts);
        for (const auto& [id, text] : texts) {
            knFormatPattern(text, {12, "March", 0.5});
            knFormatPattern(text, {"March", 12});
        }
        _app.Log().Clear();
    }

private:
    TestApp _app{TestApp::Load::Texts};
};

class MarkupTarget : public FuzzTarget {
public:
    void Feed(const std::string& input) override {
        knLabel* label = _app.Add(knLabel::create(input, TextAlignment::Center));
        label->setColor(BLACK);
        label->ScaleToFitMultiline(/*width=*/200, /*scale=*/1, /*maxLines=*/3);
        _app->Advance();
        EXPECT_TRUE(std::isfinite(label->getBoundingBox().size.width));
        label->removeFromParent();
        knGenerics::RemoveTags(input, "color", /*keepContent=*/false);
        _app.Log().Clear();
    }

private:
    TestApp _app{TestApp::Load::Texts};
};

/// A picture is refused, with its reason, or holds all the pixels of its size, within the limits that it was read with;
/// and the texture cache premultiplies it.
class PictureTarget : public FuzzTarget {
public:
    void Feed(const std::string& input) override {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(input.data());
        std::string why;
        const Image picture = Image::decode({bytes, input.size()}, LARGEST_PICTURE_SIDE, &why);
        if (picture.empty()) {
            EXPECT_NE(why, "");
            return;
        }
        EXPECT_GT(std::min(picture.width, picture.height), 0);
        EXPECT_LE(std::max(picture.width, picture.height), LARGEST_PICTURE_SIDE);
        EXPECT_EQ(picture.rgba.size(), Image::byteCount(picture.width, picture.height));
        EXPECT_LE(picture.rgba.size(), Image::MAX_BYTES);
        Image shown = picture;
        shown.premultiply();
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakePackFileTarget() {
    return std::make_unique<PackFileTarget>();
}

std::unique_ptr<FuzzTarget> MakeTextTableTarget() {
    return std::make_unique<TextTableTarget>();
}

std::unique_ptr<FuzzTarget> MakeMarkupTarget() {
    return std::make_unique<MarkupTarget>();
}

std::unique_ptr<FuzzTarget> MakePictureTarget() {
    return std::make_unique<PictureTarget>();
}
