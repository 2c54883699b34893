#pragma once

#include "engine/scene/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// An engine with a small frame and a search path of its own. Pictures go in and come out as rows of letters, one to a
/// pixel: R, G, B, W(hite), Y(ellow), '.' for nothing or black, and '?' for any other colour.
class EngineFixture : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    EngineFixture() { engine::files::setSearchPaths({temp.Path()}); }

    static engine::Image Picture(const Rows& rows);
    static Rows ToRows(const engine::Image& image);
    static engine::Sprite* SpriteOf(const Rows& rows);

    /// Writes a PNG into the search path.
    void WritePicture(const std::string& name, const Rows& rows) const;

    /// Adds the node to the scene with its bottom-left corner at the point.
    template <class T>
    T* Place(T* node, engine::Vec2 corner = {}) {
        node->setAnchorPoint(engine::BOTTOM_LEFT);
        node->setPosition(corner);
        return test.Add(node);
    }

    /// The bottom-left corner of the frame.
    Rows Corner(std::size_t width, std::size_t height);

    void ExpectOneError(const std::string& part) {
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(part)));
    }

    LogCapture log;
    TempFolder temp;
    TestEngine test{{100, 100}};
    engine::Director& director = test.GetDirector();
};

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Color4B color, std::ostream* out);

} // namespace engine
