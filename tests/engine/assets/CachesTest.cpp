#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class CachesTest : public EngineFixture {
protected:
    static std::string Sheet(const std::string& secondRect) {
        const auto frame = [](const std::string& name, const std::string& rect) {
            return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
                   "</string><key>rotated</key><false/><key>offset</key><string>{-0.5, 1}</string>"
                   "<key>sourceSize</key><string>{3,3}</string></dict>";
        };
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
               frame("first", "{{0,0},{2,1}}") + frame("second", secondRect) + "</dict></dict></plist>";
    }

    TextureCache& textures = director.getTextures();
    SpriteFrameCache& frames = director.getSpriteFrames();
};

} // namespace

TEST_F(CachesTest, APictureArrivesInALaterFrameOrAtOnceWhenCached) {
    WritePicture("red.png", {"RR"});
    textures.readAhead("red.png");
    test.Advance();
    std::vector<Texture*> arrived;
    const auto note = [&](Texture* texture) { arrived.push_back(texture); };
    textures.loadAsync("red.png", note);
    textures.loadAsync("red.png", note);
    EXPECT_EQ(textures.find("red.png"), nullptr);
    test.Advance();
    textures.loadAsync("red.png", note);

    ASSERT_NE(textures.find("red.png"), nullptr);
    EXPECT_EQ(arrived, std::vector(3, textures.load("red.png")));
    Place(Sprite::createWithFile("red.png"));
    EXPECT_EQ(Corner(3, 1), Rows{"RR."});
}

TEST_F(CachesTest, AMissingOrDamagedPictureIsOneErrorAndStillCompletesItsLoad) {
    WritePicture("whole.png", {"RGB", "BGR"});
    const Bytes whole = *files::read("whole.png");
    temp.Write("cut.png", std::string(whole.begin(), whole.begin() + 45));
    temp.Write("empty.png", "");
    for (const char* file : {"none.png", "cut.png", "empty.png"}) {
        bool completed = false;
        textures.loadAsync(file, [&](Texture* texture) { completed = !texture; });
        test.Advance();
        EXPECT_TRUE(completed);
        EXPECT_EQ(Sprite::createWithFile(file)->getTexture(), nullptr);
        ExpectOneError(file);
    }
}

TEST_F(CachesTest, ASheetGivesItsFramesByName) {
    temp.Write("sheet.plist", Sheet("{{1,1},{2,1}}"));
    WritePicture("sheet.png", {"WWW", "WGB"});
    ASSERT_TRUE(frames.addSheet("sheet.plist"));
    Place(Sprite::createWithSpriteFrameName("second"));
    EXPECT_EQ(Corner(3, 3), (Rows{"GB.", "...", "..."}));

    frames.add("alias", frames.find("first"));
    EXPECT_EQ(frames.namesOf(frames.find("first")), (Rows{"alias", "first"}));
    EXPECT_EQ(frames.find("third"), nullptr);
}

TEST_F(CachesTest, AMissingOrDamagedSheetIsOneErrorAndAddsNothing) {
    const std::string good = Sheet("{{1,1},{2,1}}");
    temp.Write("cut.plist", good.substr(0, good.size() / 2));
    temp.Write("short.plist", Sheet("{{1,1},{2}}"));
    temp.Write("other.plist", "<html/>");
    temp.Write("pictureless.plist", good);
    for (const std::string name : {"none", "cut", "short", "other", "pictureless"}) {
        EXPECT_FALSE(frames.addSheet(name + ".plist"));
        EXPECT_EQ(frames.find("first"), nullptr);
        ExpectOneError(name);
    }
}
