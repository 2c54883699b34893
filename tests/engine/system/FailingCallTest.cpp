/*
 * Makes one chosen system call fail with EIO while a std::filesystem function runs, and checks
 * that the error comes back through it. Each case names the call, a part of the path it must be
 * made on, and the function that should make it.
 */
#include "tests/support/FailingCall.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

// The tests that make the system fail a call through std::filesystem hold only if the stand-ins are the ones that the
// C++ library calls, under whichever names it calls them.
TEST(FailingCallTest, ReachesTheCallsOfTheCppLibrary) {
    const TempFolder temp;
    const std::string file = temp.Write("file", "x");
    const std::string folder = temp.Path() + "folder";
    const struct {
        SystemCall call;
        const char* name;
        // The overloads that take an error_code report the failure instead of throwing. As each
        // act is meant to fail, the file and folder stay in place for the cases after it.
        std::function<void(std::error_code&)> act;
    } cases[] = {
        {SystemCall::Stat, "/file", [&](std::error_code& error) { (void)fs::symlink_status(file, error); }},
        {SystemCall::Stat, "/file", [&](std::error_code& error) { (void)fs::file_size(file, error); }},
        {SystemCall::Open, "/file", [&](std::error_code& error) { fs::copy_file(file, file + ".copy", error); }},
        {SystemCall::Rename, "/file", [&](std::error_code& error) { fs::rename(file, file + ".moved", error); }},
        {SystemCall::Link, "/file", [&](std::error_code& error) { fs::create_hard_link(file, file + ".link", error); }},
        {SystemCall::Mkdir, "/folder", [&](std::error_code& error) { fs::create_directory(folder, error); }},
        {SystemCall::Unlink, "/file", [&](std::error_code& error) { fs::remove(file, error); }},
        {SystemCall::Unlink, "/inside", [&](std::error_code& error) { fs::remove_all(folder, error); }},
    };
    // The folder exists before any case runs, so remove_all has a file to unlink.
    temp.Write("folder/inside", "x");
    for (const auto& [call, name, act] : cases) {
        SCOPED_TRACE(testing::Message() << "call " << static_cast<int>(call) << " on " << name);
        // The fault lasts for one pass of the loop, so cases don't disturb each other.
        const FailingCall failing(call, name, EIO);
        std::error_code error;
        act(error);
        EXPECT_EQ(error, std::errc::io_error);
        EXPECT_EQ(failing.Failures(), 1);
    }
}
