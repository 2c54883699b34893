/*
 * Checks the plot widget and the profiler page by dragging, clicking and turning the wheel over
 * them. The plot fixture registers a page that draws two curves and stores the limits that Show
 * returns, so after each gesture a test compares those limits with the ones before. The profiler
 * test runs on the plain overlay fixture and reads the page's text instead.
 */
#include "framework/debug/knPlot.h"

#include "framework/core/knProfiler.h"
#include "tests/framework/debug/OverlayFixture.h"

using namespace engine;
using testing::FieldsAre;

namespace {

class knPlotTest : public OverlayFixture {
protected:
    knPlotTest() {
        // The ranges passed here are the same at each draw, yet pans and zooms last, so they act
        // as the starting view alone.
        const auto draw = [this] { limits = knPlot::Show("plot", {{0, 100}, {0, 10}}, series); };
        knDebug::Get->AddDebug("plot", draw, "test", true);
        overlay.TogglePage("plot");
        window = overlay.GetWindowBox("plot");
    }

    void DoubleClick(Vec2 point) {
        app->Tap(point);
        overlay.Click(point);
    }

    // Values are plotted against their index: tall spans x 0 to 1 and long spans 0 to 4. Each
    // curve thus sets a different side of the fitted limits.
    std::vector<knPlot::Series> series{{"tall", {-50, 50}}, {"long", {1, 2, 3, 4, 5}}};
    knPlot::Limits limits;
    Rect window;
};

using knProfilerPage = OverlayFixture;

} // namespace

TEST_F(knPlotTest, ADragPansAndTheWheelOrADraggedAxisZooms) {
    overlay.Drag(window.center(), {40, 30});
    EXPECT_LT(limits.x.min, -5);
    EXPECT_LT(limits.y.min, -1);
    EXPECT_NEAR(limits.x.Length(), 100, 0.01);

    // This point lies on the horizontal axis below the curves, where a drag zooms x and leaves y
    // alone.
    overlay.Drag({window.center().x, window.minY() + 15}, {60, 0});
    EXPECT_LT(limits.x.Length(), 70);
    EXPECT_NEAR(limits.y.Length(), 10, 0.01);

    overlay.Hover(window.center());
    overlay.TurnWheel(3);
    EXPECT_LT(limits.y.Length(), 7);
    for (const float notches : {10.0f, -10.0f}) {
        for (int turn = 0; turn < 100; ++turn)
            overlay.TurnWheel(notches);
        // A range zoomed to its extreme must not collapse to zero or run to infinity, and isnormal
        // rejects both.
        EXPECT_TRUE(std::isnormal(limits.x.Length()) && limits.x.Length() > 0);
    }
}

TEST_F(knPlotTest, ADoubleClickFitsTheCurvesThatTheLegendHasNotHidden) {
    DoubleClick(window.center());
    EXPECT_THAT(limits, FieldsAre(FieldsAre(0, 4), FieldsAre(-50, 50)));
    // This hides tall through its legend entry, so the next fit takes y from long alone, 1 to 5.
    overlay.Click({window.minX() + 90, window.maxY() - 54});
    DoubleClick(window.center());
    EXPECT_THAT(limits.y, FieldsAre(1, 5));
}

TEST_F(knProfilerPage, RecordsOnceSwitchedOnAndPlotsTheCostliestSections) {
    overlay.TogglePage("knProfiler");
    EXPECT_THAT(overlay.ReadPage("knProfiler"), AllOf(HasSubstr("History"), Not(HasSubstr("SlowestFrame"))));
    overlay.Click("knProfiler", "Enable profiling");
    // The drag goes far past the slider's low end, and the history stops at 60 samples.
    overlay.Drag(overlay.Locate("knProfiler", "History Length").center(), {-600, 0});
    EXPECT_EQ(knProfiler::Get->GetHistory().at("all").size(), 60u);
    EXPECT_THAT(overlay.ReadPage("knProfiler"), AllOf(HasSubstr("SlowestFrame:: "), HasSubstr("all")));
    EXPECT_THAT(overlay.ReadPage("knProfiler"), testing::ContainsRegex("History[ \n]+all"));

    // At its lowest, the setting leaves no curve, so even the section called all drops off the
    // page.
    overlay.Drag(overlay.Locate("knProfiler", "Max Curves to Show").center(), {-100, 0});
    EXPECT_THAT(overlay.ReadPage("knProfiler"), Not(HasSubstr("all")));
}
