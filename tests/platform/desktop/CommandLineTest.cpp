/*
 * Checks how the program's arguments are read: which are accepted and in what form they are passed
 * on, which are refused and with what message, and which only ask for information. Most tests call
 * the reader directly; the last goes through the host's main function, to see that a refusal ends
 * the program before an application is made.
 */
#include "platform/desktop/CommandLine.h"

#include "platform/desktop/DesktopHost.h"
#include "tests/platform/desktop/HostFixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using Words = std::vector<std::string>;

namespace {

TEST(CommandLine, AcceptedFormsBecomeTheSwitchTextWithTheSizeRightBehindItsSwitch) {
    // The switches keep their order, and only a size given as a word of its own is joined to its
    // "-r". 16384 is the longest side accepted.
    const std::pair<Words, std::string> cases[] = {
        {{}, ""},
        {{"-r600x900"}, "-r600x900"},
        {{"-r", "600x900"}, "-r600x900"},
        {{"-instant", "-r", "900x600"}, "-instant -r900x600"},
        {{"-r1x16384", "-instant"}, "-r1x16384 -instant"},
    };
    for (const auto& [arguments, switches] : cases) {
        const CommandLine read = CommandLine::Read(arguments);
        EXPECT_EQ(read.action, CommandLine::Action::Run) << read.problem;
        EXPECT_EQ(read.switches, switches);
    }
}

TEST(CommandLine, ARefusalNamesWhatWasWrongInOneLine) {
    // The word after "-r" is taken as the size whatever it looks like, even "-instant" or an empty
    // one; only a missing word gives "-r wants a size". A size that can be read may still be
    // refused for its range, as 0x0 and 16385 are. The line break in the last case becomes "?",
    // which keeps the message on one line.
    const std::pair<Words, std::string> cases[] = {
        {{"--fullscreen"}, "unknown switch --fullscreen"},
        {{"-r600x900", "please"}, "unknown switch please"},
        {{"-"}, "unknown switch -"},
        {{"-r", "wide"}, "cannot read the size \"wide\""},
        {{"-rabcxdef"}, "cannot read the size \"abcxdef\""},
        {{"-r600x"}, "cannot read the size \"600x\""},
        {{"-r600x900x2"}, "cannot read the size \"600x900x2\""},
        {{"-r+600x900"}, "cannot read the size \"+600x900\""},
        {{"-r", ""}, "cannot read the size \"\""},
        {{"-r", "-instant"}, "cannot read the size \"-instant\""},
        {{"-r99999999999x600"}, "cannot read the size"},
        {{"-r0x0"}, "cannot open a window of 0x0"},
        {{"-r600x16385"}, "cannot open a window of 600x16385"},
        {{"-r"}, "-r wants a size"},
        {{"-r600x900", "-r", "900x600"}, "the size is given twice"},
        {{"-instant", "-instant"}, "-instant is given twice"},
        {{"-x\nError: forged"}, "unknown switch -x?Error: forged"},
    };
    for (const auto& [arguments, problem] : cases) {
        const CommandLine read = CommandLine::Read(arguments);
        EXPECT_EQ(read.action, CommandLine::Action::Refuse) << problem;
        EXPECT_THAT(read.problem, testing::StartsWith("brox: ")) << problem;
        EXPECT_THAT(read.problem, HasSubstr(problem));
        EXPECT_THAT(read.problem, testing::EndsWith("; try brox --help"));
    }
}

// Both win over arguments that would be refused on their own. With the two together, --version
// first, the version is the answer.
TEST(CommandLine, HelpAndVersionAnswerWhateverElseIsGiven) {
    EXPECT_EQ(CommandLine::Read({"--fullscreen", "--help"}).action, CommandLine::Action::PrintHelp);
    EXPECT_EQ(CommandLine::Read({"-r0x0", "--version", "--help"}).action, CommandLine::Action::PrintVersion);
}

using DesktopHostCommandLineTest = HostFixture;

TEST_F(DesktopHostCommandLineTest, AnUnusableCommandLineEndsWithTwoBeforeAnythingIsOpened) {
    bool created = false;
    for (const Words& arguments : {Words{"--fullscreen"}, Words{"-r", "wide"}, Words{"-r0x0"}}) {
        // Made anew each round, as Main takes the program over.
        DesktopProgram program = Program();
        program.create = [&](const std::string&, const Folders&) {
            created = true;
            return std::unique_ptr<engine::Application>();
        };
        testing::internal::CaptureStderr();
        EXPECT_EQ(DesktopHost::Main(arguments, std::move(program)), 2);
        const std::string errors = testing::internal::GetCapturedStderr();
        // Exactly one line, so the reason is not reported a second time further up.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_THAT(errors, HasSubstr("try brox --help"));
    }
    EXPECT_FALSE(created);
}

} // namespace
