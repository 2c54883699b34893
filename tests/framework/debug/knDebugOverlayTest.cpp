/*
 * Checks the pages of the overlay and above all its settings file, imgui.ini. Opening the overlay
 * reads the file; a timer of about a second and the closing write it, so tests that plant a file
 * close the overlay first. New settings are written to a file beside the old ones, which then
 * takes their place. The fault tests break one of these steps at a time and check both the logged
 * message and what is left on the disk.
 */
#include "framework/debug/ImFileHooks.h"
#include "tests/framework/debug/OverlayFixture.h"
#include "tests/support/DiskFullAt.h"
#include "tests/support/FailingCall.h"
#include "tests/support/HugeFile.h"

#include <imgui.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <set>

using namespace engine;

namespace {

class knDebugOverlay : public OverlayFixture {
protected:
    // Reads what is on the disk now, not what the overlay holds; a file that cannot be read counts
    // as empty.
    std::string Settings() { return ImFileHooks::ReadText(app.SaveFolder().Path() + "imgui.ini").value_or(""); }
};

} // namespace

TEST_F(knDebugOverlay, OpenPagesTheirPlacesAndTheLogFilterSurviveARestart) {
    overlay.TogglePage("Logs");
    overlay.Click("Logs", "Filter");
    overlay.Type("ads wordsX");
    overlay.PressKey(Key::Backspace);
    // max() is the corner with the close box, so this point lies on the title bar, and the drag
    // moves the window.
    overlay.Drag(overlay.GetWindowBox("Logs").max() - Vec2{200, 8}, {-40, -60});
    const Rect place = overlay.GetWindowBox("Logs");
    // Just over a second, enough for the timer to write the file.
    app->AdvanceSeconds(1.1f);
    EXPECT_THAT(Settings(), AllOf(HasSubstr("\n[knDebugCheckboxes][Data]\nLogs = 1\nPerformance = 0\n"),
                                  testing::EndsWith("= 0\n\n[knDebugSettings][Data]\nLogFilter = ads words\n")));

    // Too late for the timer, so only the closing can write this.
    knDebug::Get->PageOpenFlag("knAds") = true;
    app.Restart();
    EXPECT_FALSE(knDebug::IsOverlayOpen());
    // The restart alone restores nothing; the settings are read when the overlay opens.
    EXPECT_FALSE(knDebugLogs::_filter.IsActive());
    overlay.Toggle();
    EXPECT_EQ(overlay.GetWindowBox("Logs"), place);
    EXPECT_TRUE(knDebug::Get->PageOpenFlag("knAds"));
    // The file holds both words, but reading stops at the first blank.
    EXPECT_STREQ(knDebugLogs::_filter.InputBuf, "ads");
}

TEST_F(knDebugOverlay, OddLinesInTheSettingsAreIgnoredOrCut) {
    // The overlay has to be closed before the file is planted, or its own writing would replace
    // it.
    overlay.Toggle();
    app.SaveFolder().Write(
        "imgui.ini",
        "[knDebugCheckboxes][x]\nknAds = 2\nLogs = 1\nLogs = no\nknInput 1\nLate = 1\n" + std::string(5000, 'p') +
            " = 1\n[knDebugSettings][Data]\nLogFilter = " + std::string(5000, 'f') + "\nOther = g\nLogFilter =\n");
    overlay.Toggle();
    // Pages open for 1 and not for 2, "no" leaves the earlier value standing, and a line without
    // "=" is skipped. "Late" belongs to no page, yet its flag is kept.
    for (const auto& [page, open] : {std::pair("knAds", false), {"Logs", true}, {"knInput", false}, {"Late", true}})
        EXPECT_EQ(knDebug::Get->PageOpenFlag(page), open) << page;
    // The filter is cut to 63 characters, and the empty entry after it does not clear it.
    EXPECT_EQ(knDebugLogs::_filter.InputBuf, std::string(63, 'f'));

    // The key opens the line, and the blanks around "=" are optional.
    for (const auto& [line, filter] : {std::pair("LogFilter=tight", "tight"),
                                       {" LogFilter = indented", "tight"},
                                       {"LogFilter\t= \ttabbed", "tabbed"},
                                       {"LogFilters = plural", "tabbed"}}) {
        overlay.Toggle();
        app.SaveFolder().Write("imgui.ini", std::string("[knDebugSettings][Data]\n") + line + "\n");
        overlay.Toggle();
        // A line that is not recognised leaves the filter of the round before, hence the repeated
        // expectations.
        EXPECT_STREQ(knDebugLogs::_filter.InputBuf, filter) << line;
    }
}

TEST_F(knDebugOverlay, SettingsTooLargeToReadAreSetAsideAndWrittenAfresh) {
    overlay.Toggle();
    const std::string path = app.SaveFolder().Write("imgui.ini", "");
    // Extending the file this way gives it the size without writing its contents.
    ASSERT_EQ(::truncate(path.c_str(), FORTY_GIGABYTES), 0);
    overlay.Toggle();
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre("the overlay's settings are too large to be read, and are kept as " + path + ".unread1"));

    // With the unreadable file moved aside, saving goes on under the usual name.
    overlay.TogglePage("Logs");
    app->AdvanceSeconds(1.1f);
    EXPECT_THAT(Settings(), HasSubstr("Logs = 1"));
}

// Settings that the system fails to read for a moment are no missing file: the defaults must not be written over them.
TEST_F(knDebugOverlay, SettingsThatTheSystemFailsToReadSayWhyAndAreNotWrittenOver) {
    overlay.Toggle();
    const std::string kept = "[knDebugCheckboxes][Data]\nLogs = 1\n";
    const std::string path = app.SaveFolder().Write("imgui.ini", kept);
    {
        // The count lets reading fail for as long as the object lives, not just once.
        const FailingCall failing(SystemCall::Read, "/imgui.ini", EIO, std::numeric_limits<int>::max());
        overlay.Toggle();
        EXPECT_GT(failing.Failures(), 0);
        EXPECT_FALSE(knDebug::Get->PageOpenFlag("Logs"));
        // Changing a page would normally bring on a write. Here the timer and the closing must
        // both hold back, since the overlay has only its defaults to write.
        overlay.TogglePage("knAds");
        app->AdvanceSeconds(1.1f);
        overlay.Toggle();
    }
    EXPECT_THAT(app.Log().TakeErrors(),
                testing::Each("cannot read the overlay's settings " + path + ": Input/output error"));
    EXPECT_EQ(Settings(), kept);

    // The failure is not remembered: the next opening reads the file again.
    overlay.Toggle();
    EXPECT_TRUE(knDebug::Get->PageOpenFlag("Logs"));
}

TEST_F(knDebugOverlay, SettingsThatCannotBeWrittenSayWhyAndLeaveTheOldOnes) {
    overlay.TogglePage("Logs");
    app->AdvanceSeconds(1.1f);
    const std::string kept = Settings();
    ASSERT_THAT(kept, HasSubstr("Logs = 1"));
    app.Log().TakeErrors();

    {
        // The limit lies halfway through, so the write starts and then breaks off. The old file
        // survives because it was not the one being written.
        const DiskFullAt full(kept.size() / 2);
        overlay.TogglePage("knAds");
        app->AdvanceSeconds(1.1f);
    }
    const std::string path = app.SaveFolder().Path() + "imgui.ini";
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre("cannot write the overlay's settings " + path + ": File too large"));
    EXPECT_EQ(Settings(), kept);
}

// Settings that took the old ones' place in a folder that could not be flushed to the disk may yet lose it to a power
// cut, and say so.
TEST_F(knDebugOverlay, SettingsWhoseFolderCannotBeFlushedSayWhy) {
    const std::string& folder = app.SaveFolder().Path();
    {
        const FailingCall fault(SystemCall::Fsync, app.SaveFolder().Name(), EIO);
        overlay.TogglePage("Logs");
        app->AdvanceSeconds(1.1f);
        // The fault matches the folder's name, so it hits the flush of the folder, after the new
        // file has taken its place. That is why the settings are there and the file beside them is
        // gone.
        EXPECT_EQ(fault.Failures(), 1);
    }
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("the overlay's settings are in " + folder +
                                                    "imgui.ini, but its folder could not be flushed to the disk: "
                                                    "Input/output error"));
    EXPECT_THAT(Settings(), HasSubstr("Logs = 1"));
    EXPECT_FALSE(std::filesystem::exists(folder + "imgui.ini.new"));
}

// Settings that could not take the old ones' place, for a folder under their name, must say so and leave nothing
// beside it; and settings left beside the old ones by a run that ended between the two steps are never read.
TEST_F(knDebugOverlay, OnlyTheSettingsThatTookTheirPlaceAreReadAndNothingIsLeftBesideThem) {
    const std::string path = app.SaveFolder().Path() + "imgui.ini";
    const std::string beside = path + ".new";
    // A folder under the settings' name cannot be replaced by a file, so the last step fails after
    // the new file has been written.
    std::filesystem::create_directory(path);
    app.Log().TakeErrors();
    overlay.TogglePage("Logs");
    app->AdvanceSeconds(1.1f);
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre("cannot write the overlay's settings " + path + ": Is a directory"));
    EXPECT_FALSE(std::filesystem::exists(beside));

    std::filesystem::remove(path);
    // The page opened during the failure is written now as well, since the overlay still holds its
    // flag.
    overlay.TogglePage("knConfig");
    app->AdvanceSeconds(1.1f);
    ASSERT_THAT(Settings(), AllOf(HasSubstr("Logs = 1"), HasSubstr("knConfig = 1")));
    // Contradicts the real settings in all three pages, so reading it by mistake would show. The
    // next save simply writes over it.
    app.SaveFolder().Write("imgui.ini.new", "[knDebugCheckboxes][Data]\nLogs = 0\nknConfig = 0\nknAds = 1\n");
    app.Restart();
    overlay.Toggle();
    EXPECT_TRUE(knDebug::Get->PageOpenFlag("Logs"));
    EXPECT_FALSE(knDebug::Get->PageOpenFlag("knAds"));
    overlay.TogglePage("knAds");
    app->AdvanceSeconds(1.1f);
    EXPECT_THAT(Settings(), AllOf(HasSubstr("knConfig = 1"), HasSubstr("knAds = 1")));
    EXPECT_FALSE(std::filesystem::exists(beside));
}

TEST_F(knDebugOverlay, ACloseBoxClearsTheCheckboxAndIsSaved) {
    overlay.TogglePage("knConfig");
    app->AdvanceSeconds(1.1f);
    EXPECT_THAT(Settings(), HasSubstr("knConfig = 1"));
    // Hits the close box in the corner of the window.
    overlay.Click(overlay.GetWindowBox("knConfig").max() - Vec2{12, 9});
    app->AdvanceSeconds(1.1f);
    EXPECT_THAT(Settings(), HasSubstr("knConfig = 0"));
}

TEST_F(knDebugOverlay, APageFilterOverridesTheCheckboxes) {
    std::set<std::string> drawn;
    for (const char* name : {"a", "b", "c"})
        knDebug::Get->AddDebug(
            name, [&drawn, name] { drawn.insert(name); }, "test", true);
    // The open page is the one left out of the filter: a and b are drawn although closed, and c is
    // not although open.
    knDebug::Get->PageOpenFlag("c") = true;
    knDebug::Get->SetPageFilter({"a", "b"});
    app->Advance();
    EXPECT_THAT(drawn, ElementsAre("a", "b"));
}

TEST_F(knDebugOverlay, TheFontGrowsWithTheScreen) {
    // The longer side decides: 300 by 2400 gives 2 although the screen is narrow. The overlay is
    // closed during each change of size and opened again for the new one.
    for (const auto& [screen, scale] : {std::pair(Size{2000, 300}, 1), {{300, 2400}, 2}, {{3200, 300}, 3}}) {
        overlay.Toggle();
        app.Resize(screen);
        overlay.Toggle();
        EXPECT_EQ(ImGui::GetIO().FontGlobalScale, scale);
    }
}

TEST_F(knDebugOverlay, ThePerformancePageMeasuresTheFrameRate) {
    // Twelve simulated seconds at 25 frames a second, enough for the average to settle. If the
    // page's text could not be parsed, the value would stay 0 and fail.
    for (int frame = 0; frame < 300; ++frame)
        app->Step(1.0f / 25);
    float shown = 0;
    std::sscanf(overlay.ReadPage("Performance").c_str(), " FPS %f", &shown);
    EXPECT_NEAR(shown, 25, 3);
}

TEST_F(knDebugOverlay, TheLogViewerFiltersByCategoryOrTextAndCanKeepOnlyTheLatest) {
    knDebugLogs& logs = knDebug::Get->GetLogStore();
    overlay.TogglePage("Logs");
    overlay.Click("Logs", "Clear");
    EXPECT_THAT(logs.GetLogs(""), ElementsAre());
    // The percent sign must come through as text, not as a format.
    logs.Add("Apple", "#1 100%s");
    logs.Add("Berry", "#2 apple");
    logs.Add("Apple", "#3");
    logs.Add("Cherry", "#4");
    // Draws the viewer and returns the digit after each "#", so a result lists the visible entries
    // in the order shown.
    const auto shown = [&](const char* category) {
        const std::string text = overlay.Read([&] { logs.Show(category); });
        std::string numbers;
        for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1))
            numbers += text[at + 1];
        return numbers;
    };
    EXPECT_EQ(shown(""), "1234");

    overlay.Click("Logs", "Filter");
    overlay.Type("apple");
    // The filter ignores case and looks at both parts: 1 and 3 match by category, 2 by its text.
    EXPECT_EQ(shown(""), "123");
    overlay.Click("Logs", "OnlyShowLatest");
    // One entry remains per category: 3 for Apple and 2 for Berry. Asking for a single category
    // ignores the option and shows 1 and 3.
    EXPECT_EQ(shown(""), "32");
    EXPECT_EQ(shown("Apple"), "13");
}
