/*
 * Checks the file functions given to ImGui, which report failure through their return values.
 */
#include "framework/debug/ImFileHooks.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace ImFileHooks;

TEST(ImFileHooks, FilesAreWrittenAndReadWhole) {
    const TempFolder folder;
    const std::string path = folder.Path() + "file";
    EXPECT_EQ(ImFileOpen(path.c_str(), "rb"), nullptr);

    const Handle file = ImFileOpen(path.c_str(), "wt");
    EXPECT_EQ(ImFileGetSize(file), UNKNOWN_SIZE);
    EXPECT_EQ(ImFileWrite("earlier", 1, 7, file), 7u);
    // Each write replaces the whole file, so "earlier" is gone. The result counts bytes, not
    // items: 2 * 3.
    EXPECT_EQ(ImFileWrite("abcdef", 2, 3, file), 6u);
    EXPECT_EQ(ReadText(path), "abcdef");

    std::string buffer(8, '.');
    // Six bytes cannot fill one item of seven, so nothing is read and the buffer stays untouched.
    EXPECT_EQ(ImFileRead(buffer.data(), 7, 1, file), 0u);
    EXPECT_EQ(ImFileRead(buffer.data(), 2, 2, file), 4u);
    EXPECT_EQ(buffer, "abcd....");
    EXPECT_TRUE(ImFileClose(file));
}

TEST(ImFileHooks, AFailedWriteAnswersZero) {
    const TempFolder folder;
    // A path below a plain file cannot be created, and the write reports it with 0.
    const Handle file = ImFileOpen((folder.Write("plain file", "") + "/below").c_str(), "wt");
    EXPECT_EQ(ImFileWrite("abc", 1, 3, file), 0u);
    ImFileClose(file);
}
