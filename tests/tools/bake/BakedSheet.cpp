/*
 * Loads a sheet's PNG and its plist into a page and a map of frames, from which a trimmed picture
 * can be rebuilt. Problems in the list are reported as test failures and do not stop the loading.
 */
#include "tests/tools/bake/BakedSheet.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>

BakedSheet::BakedSheet(const std::string& path) : page(bake::Bitmap::LoadPng(path + ".png")) {
    pugi::xml_document list;
    EXPECT_TRUE(list.load_file((path + ".plist").c_str()));
    for (const pugi::xpath_node& key : list.select_nodes("/plist/dict[key='frames']/dict/key")) {
        // In a plist a value is the sibling that follows its key, both for the frame's dict and
        // for the fields inside it.
        const auto field = [&](const std::string& name) {
            const std::string query = "key[.='" + name + "']";
            return key.node().next_sibling().select_node(query.c_str()).node().next_sibling().text().get();
        };
        auto& [place, offsetX, offsetY, source] = frames[key.node().text().get()];
        EXPECT_EQ(std::sscanf(field("frame"), "{{%d,%d},{%d,%d}}", &place.x, &place.y, &place.width, &place.height), 4);
        EXPECT_EQ(std::sscanf(field("offset"), "{%lf,%lf}", &offsetX, &offsetY), 2);
        EXPECT_EQ(std::sscanf(field("sourceSize"), "{%d,%d}", &source.width, &source.height), 2);
    }
}

bake::Bitmap BakedSheet::Restore(const std::string& name) const {
    const auto& [place, offsetX, offsetY, source] = frames.at(name);
    bake::Bitmap picture(source);
    // The offset runs from centre to centre with y up. A piece 60 high in a source of 100 with
    // offset 10 lands at row 20 - 10 = 10.
    picture.Paste(page.Cropped(place), std::lround((source.width - place.width) / 2.0 + offsetX),
                  std::lround((source.height - place.height) / 2.0 - offsetY));
    return picture;
}
