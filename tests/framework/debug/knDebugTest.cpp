/*
 * Drives the debug service and checks what reaches its log store, its list of pages, its count of
 * nodes and the screen. The first two tests build a knDebug of their own beside a LogCapture, so
 * the store and the list hold just what the test adds. The last two need a scene and start a
 * TestApp, and the shape test draws through the shared knDebug::Get.
 */
#include "framework/debug/knDebug.h"

#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointee;

TEST(knDebug, ReportsReachTheStoreWithoutTheirPrefixAndCutToSize) {
    LogCapture log;
    knDebug debug;
    // The text comes out as 100%s, which looks like a format itself: formatting it again on its
    // way to the store would read an argument that isn't there.
    knLog::Error("%d%%s", 100);
    knLog::Report("Platform", "%s", std::string(3000, 'x').c_str());
    // No locale can encode half a surrogate pair.
    debug.Log("Debug", "%ls", L"\xD800");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("100%s", "Log error"));

    const knDebugLogs& store = debug.GetLogStore();
    // An empty name matches all logs, oldest first. The failed conversion leaves two entries, its
    // error and then the Debug log with no text.
    EXPECT_THAT(store.GetLogs(""),
                ElementsAre(Pointee(FieldsAre(0, "Error", "100%s")),
                            Pointee(FieldsAre(0, "Platform", std::string(2044, 'x'))),
                            Pointee(FieldsAre(0, "Error", "Log error")), Pointee(FieldsAre(0, "Debug", ""))));
    EXPECT_EQ(store.GetLogs("Error").size(), 2u);
    // A limit keeps the earliest matches, and 0 means none, not "no limit".
    EXPECT_THAT(store.GetLogs("Error", 1), ElementsAre(store.GetLogs("").front()));
    EXPECT_THAT(store.GetLogs("Error", 0), ElementsAre());
}

TEST(knDebug, PagesAreSortedByGroupThenNameAndRememberBeingOpen) {
    LogCapture log;
    knDebug debug;
    for (const auto& [name, group] :
         {std::pair("a", "lib"), {"twin", "lib"}, {"Z", "lib"}, {"z z", "Game"}, {"twin", "Game"}})
        debug.AddDebug(
            name, [] {}, group, true);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("should not have space in knDebug name"));

    const auto names = [&] {
        std::vector<std::string> list;
        for (const knDebug::CustomDebug& page : debug.GetPages())
            list.push_back(page.name);
        return list;
    };
    // Capitals sort before small letters, so Z precedes a. The name with a space is reported, yet
    // its page is added.
    EXPECT_THAT(names(), ElementsAre("twin", "z z", "Z", "a", "twin"));
    debug.PageOpenFlag("twin") = true;
    // The name is taken from the list that the call changes, and the pages called twin go from
    // both groups.
    debug.RemoveDebug(debug.GetPages().front().name);
    EXPECT_THAT(names(), ElementsAre("z z", "Z", "a"));
    EXPECT_TRUE(debug.PageOpenFlag("twin"));
}

TEST(knDebug, ANodeIsVisibleOnlyWithAllItsAncestors) {
    TestApp app;
    app.Add(make<Sprite>())->setOpacity(4);
    app.Add(Node::create())->setOpacity(5);
    Node* hidden = app.Add(Node::create());
    hidden->setVisible(false);
    hidden->setOpacity(0);
    // This sprite is visible by its own flag, but its parent is not, so three of the five nodes
    // count as visible: the mode and the first two added.
    hidden->addChild(make<Sprite>());

    knDebug::NodesInfo info;
    info.Compute(&app.Mode(), true);
    EXPECT_THAT(info, FieldsAre(5, 2, 3, 1, 1));
}

TEST(knDebug, ShapesAreDrawnAboveTheGameUntilCleared) {
    constexpr Color4B RED{255, 0, 0, 255};
    constexpr Color4F INK = Color4F::from(RED);
    TestApp app;
    knDebug& debug = *knDebug::Get;
    const auto inked = [&](Vec2 point) { return app->ReadPixel(point).r > 100; };

    // The points below fit a triangle 40 wide at its start that narrows to its end: half the width
    // is 19.4 at y 103, so x 116 is inside and 123 outside, and 2 at y 190.
    debug.DrawArrow({100, 100}, {100, 200}, INK, 40);
    debug.DrawLines({{200.5f, 100.5f}, {200.5f, 200.5f}, {300.5f, 200.5f}, {300.5f, 100.5f}}, INK, false);
    debug.DrawRect({{50.5f, 300.5f}, {50, 50}}, INK, {});
    app.Game().SetGameModeId(2);
    app->Advance();
    // Added after the shapes and the change of mode, this opaque blue covers the screen, so any
    // red that is read was drawn above it.
    auto* cover = app.Add(DrawNode::create());
    cover->drawSolidRect({{}, TestEngine::DEFAULT_SIZE}, {0, 0, 1, 1});

    for (const Vec2 point : {Vec2{116, 103}, {100, 190}, {250, 200.5f}, {50.5f, 320}})
        EXPECT_TRUE(inked(point)) << point.x << ", " << point.y;
    // Beside the arrow, these are the side that the open line leaves out and the middle of the
    // unfilled rectangle.
    for (const Vec2 point : {Vec2{123, 103}, {110, 190}, {250, 100.5f}, {75, 325}})
        EXPECT_FALSE(inked(point)) << point.x << ", " << point.y;

    debug.ClearDebugShapes();
    EXPECT_FALSE(inked({100, 190}));
    debug.DrawPolygon(std::vector<Vec2>(32), INK);
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("too many points"));
}

} // namespace
