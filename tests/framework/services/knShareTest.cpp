#include "framework/services/knShare.h"

#include "engine/scene/DrawNode.h"
#include "tests/framework/services/ServicesTest.h"

#include <filesystem>

namespace fs = std::filesystem;
using knShareTest = ServicesTest;

TEST_F(knShareTest, ThePictureOfTheNodeIsOnTheDiskBeforeTheMessageLeaves) {
    Start();
    const TempFolder cache;
    const std::string path = cache.Path() + "image.jpg";
    ScriptedShell::Send("cachedir", {cache.Path()});
    auto* shapes = app.Add(engine::DrawNode::create());
    shapes->drawSolidRect({{0, 0}, {500, 360}}, {1, 0, 0, 1});
    shapes->drawSolidRect({{0, 360}, {500, 360}}, {0, 0, 1, 1});

    engine::Image picture;
    app.Shell().OnMessage("share", [&](const Texts&) { picture = engine::Image::load(path); });
    knShare::Get->Share("Look", shapes);
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("share"));
    app->Advance(2);

    EXPECT_THAT(Sent("share"), ElementsAre("Look|" + path));
    ASSERT_EQ(picture.width, 500);
    ASSERT_EQ(picture.height, 720);
    const engine::Color4B top = picture.at(250, 100);
    const engine::Color4B bottom = picture.at(250, 620);
    EXPECT_GT(top.b - top.r, 200);
    EXPECT_GT(bottom.r - bottom.b, 200);
    const engine::Bytes file = engine::files::read(path).value();
    EXPECT_THAT(engine::Bytes(file.begin(), file.begin() + 2), ElementsAre(0xFF, 0xD8)) << "the mark of a JPEG";
}

TEST_F(knShareTest, WithoutAPictureTheTextGoesAlone) {
    Start();
    knShare::Get->Share("No node");
    EXPECT_THAT(app.Shell().TakeMessages(), ElementsAre(ScriptedShell::Message{"share", {"No node"}}));

    // Before the shell names a cache folder, or when the host has none, the picture would land wherever the program
    // was started.
    const TempFolder started;
    const fs::path before = fs::current_path();
    fs::current_path(started.Path());
    knShare::Get->Share("No folder", &app.Mode());
    app->Advance(2);
    fs::current_path(before);
    EXPECT_THAT(Sent("share"), ElementsAre("No folder"));
    EXPECT_TRUE(fs::is_empty(started.Path()));

    ScriptedShell::Send("cachedir", {app.SaveFolder().Write("file", "in the way") + "/"});
    knShare::Get->Share("No disk", &app.Mode());
    app->Advance(2);
    EXPECT_THAT(Sent("share"), ElementsAre("No disk"));
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("share", "share", "share"));
}
