/*
 * Shares a text with and without a picture of a node and checks what reaches the shell and the
 * disk. With a node, the game runs on for some frames before the message is read; without one, the
 * message is there straight away. The picture goes into the folder that the shell names through
 * "cachedir", and if it cannot be written the text still goes out.
 */
#include "framework/services/knShare.h"

#include "engine/scene/DrawNode.h"
#include "tests/framework/services/ServicesTest.h"
#include "tests/support/JpegFrame.h"

#include <filesystem>

namespace fs = std::filesystem;
using knShareTest = ServicesTest;

TEST_F(knShareTest, ThePictureOfTheNodeIsOnTheDiskBeforeTheMessageLeaves) {
    Start();
    const TempFolder cache;
    const std::string path = cache.Path() + "image.jpg";
    ScriptedShell::Send("cachedir", {cache.Path()});
    auto* shapes = app.Add(engine::DrawNode::create());
    // Red fills the lower 360 units and blue the upper 360, so a flipped or cropped picture would
    // not match.
    shapes->drawSolidRect({{0, 0}, {500, 360}}, {1, 0, 0, 1});
    shapes->drawSolidRect({{0, 360}, {500, 360}}, {0, 0, 1, 1});

    engine::Bytes picture;
    // The file is read at the moment the message arrives; reading it after the frames would not
    // prove that it was written first. A missing file gives empty bytes, which fail the
    // comparison.
    app.Shell().OnMessage("share",
                          [&](const Texts&) { picture = engine::files::read(path).value_or(engine::Bytes{}); });
    knShare::Get->Share("Look", shapes);
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("share"));
    app->Advance(2);

    EXPECT_THAT(Sent("share"), ElementsAre("Look|" + path));
    // The game reads no JPEG, but the writer gives the same bytes for the same pixels: blue above red.
    engine::Image expected = engine::Image::blank(500, 720);
    // Rows are stored from the top, so the first 360 of them are the blue ones.
    for (std::size_t pixel = 0; pixel < expected.rgba.size(); pixel += engine::Image::CHANNELS) {
        const bool above = pixel < engine::Image::byteCount(500, 360);
        const std::uint8_t colour[] = {above ? std::uint8_t{0} : engine::OPAQUE, 0,
                                       above ? engine::OPAQUE : std::uint8_t{0}, engine::OPAQUE};
        std::ranges::copy(colour, expected.rgba.begin() + static_cast<std::ptrdiff_t>(pixel));
    }
    ASSERT_TRUE(expected.save(cache.Path() + "expected.jpg"));
    EXPECT_EQ(JpegFrameSize(picture), (engine::Size{500, 720}));
    EXPECT_EQ(picture, engine::files::read(cache.Path() + "expected.jpg").value());
}

TEST_F(knShareTest, WithoutAPictureTheTextGoesAlone) {
    Start();
    knShare::Get->Share("No node");
    EXPECT_THAT(app.Shell().TakeMessages(), ElementsAre(ScriptedShell::Message{"share", {"No node"}}));

    // Before the shell names a cache folder, or when the host has none, the picture would land wherever the program
    // was started.
    const TempFolder started;
    const fs::path before = fs::current_path();
    // An empty working folder reveals any stray picture, and it is left again before the checks.
    fs::current_path(started.Path());
    knShare::Get->Share("No folder", &app.Mode());
    app->Advance(2);
    fs::current_path(before);
    EXPECT_THAT(Sent("share"), ElementsAre("No folder"));
    EXPECT_TRUE(fs::is_empty(started.Path()));

    // The cache path names a plain file with a slash behind it, so nothing can be written below
    // it.
    ScriptedShell::Send("cachedir", {app.SaveFolder().Write("file", "in the way") + "/"});
    knShare::Get->Share("No disk", &app.Mode());
    app->Advance(2);
    EXPECT_THAT(Sent("share"), ElementsAre("No disk"));
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("share", "share", "share"));
}
