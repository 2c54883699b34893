/*
 * Draws line plots that can be panned, zoomed and fitted, using only ImGui's draw list and one
 * invisible button. Show recalls the limits of the plot from the window's storage, builds a Plot
 * for this frame, lets it react to the pointer and then draw, and stores the limits again. An Axis
 * turns values into pixels and back, and its Show decides which ranges are accepted. The index of
 * a value in its series is its x. Which curves are hidden is kept in the same storage, so no plot
 * object lives from frame to frame.
 */
#include "framework/debug/knPlot.h"

#include "framework/core/knLog.h"

#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace knPlot {
namespace {

constexpr std::array CURVE_COLORS{
    IM_COL32(90, 170, 255, 255),  IM_COL32(255, 160, 60, 255),  IM_COL32(110, 215, 110, 255),
    IM_COL32(245, 95, 95, 255),   IM_COL32(190, 140, 255, 255), IM_COL32(245, 225, 90, 255),
    IM_COL32(90, 220, 215, 255),  IM_COL32(255, 140, 205, 255), IM_COL32(190, 150, 110, 255),
    IM_COL32(200, 200, 200, 255),
};
constexpr ImU32 AREA_COLOR = IM_COL32(0, 0, 0, 150);
constexpr ImU32 GRID_COLOR = IM_COL32(255, 255, 255, 35);

// In multiples of the font size.
constexpr float MIN_SIDE = 10;
constexpr float Y_AXIS_WIDTH = 4.5f;
constexpr float X_AXIS_HEIGHT = 1.5f;
constexpr float X_TICK_DISTANCE = 5;
constexpr float Y_TICK_DISTANCE = 2.5f;
constexpr float PADDING = 0.3f;

// One notch forward leaves 85% of the range, and two leave 0.85 * 0.85, about 72%.
constexpr float ZOOM_PER_NOTCH = 0.85f;
constexpr float DRAGGED_PIXELS_PER_NOTCH = 15;

// A range is kept long enough for a float to tell its ticks apart, and short enough not to overflow.
constexpr float MIN_RELATIVE_LENGTH = 1e-4f;
constexpr float MIN_LENGTH = 1e-9f;
constexpr float MAX_LENGTH = 1e9f;

/// A range of values laid along a stretch of the screen, which for the y axis runs upwards.
struct Axis {
    // Must not be empty, since ToPixel divides by its length. Show keeps it so, but the first
    // range comes from the caller.
    Range range;
    float start;
    float end;

    // For a y axis start is the lower edge and so the larger pixel, which makes end - start
    // negative and needs no case of its own. With values 0 to 10 from pixel 300 up to 100, the
    // value 5 lands on 300 + 0.5 * -200 = 200.
    float ToPixel(float value) const { return start + (value - range.min) / range.Length() * (end - start); }
    float ToValue(float pixel) const { return range.min + (pixel - start) / (end - start) * range.Length(); }

    void Show(Range wanted) {
        // The shortest length grows with the values: at a minimum of 1000 it is 0.1, and near 0
        // the fixed MIN_LENGTH holds. A range that fails the test is dropped and the old one
        // stays; that includes reversed ranges and those with a NaN.
        const float shortest = std::max(MIN_LENGTH, std::abs(wanted.min) * MIN_RELATIVE_LENGTH);
        if (wanted.Length() >= shortest && wanted.Length() <= MAX_LENGTH)
            range = wanted;
    }

    void Pan(float pixels) {
        // The range moves against the drag, so that the curve stays under the pointer. With 0 to
        // 10 over 200 pixels, a drag of 20 to the right shows -1 to 9.
        const float shift = pixels / (end - start) * range.Length();
        Show({range.min - shift, range.max - shift});
    }

    /// The value at `pixel` stays where it is.
    void Zoom(float notches, float pixel) {
        // Both ends move towards the pivot by the same factor. One notch at the value 2 turns 0 to
        // 10 into 0.3 to 8.8, and 2 keeps its pixel.
        const float pivot = ToValue(pixel);
        const float factor = std::pow(ZOOM_PER_NOTCH, notches);
        // React calls this in each frame the plot is hovered, and without the test rounding could
        // make a resting range creep.
        if (notches != 0)
            Show({pivot + (range.min - pivot) * factor, pivot + (range.max - pivot) * factor});
    }

    /// Multiples of the least step of the form 1, 2 or 5 times a power of ten that keeps them `distance` pixels apart.
    std::vector<float> GetTicks(float distance) const {
        // The step that would put ticks exactly `distance` apart. For a range of 10 over 200
        // pixels and a distance of 50 it is 2.5, the power is 1, and the first factor that reaches
        // it gives a step of 5.
        const double least = range.Length() * distance / std::abs(end - start);
        const double power = std::pow(10, std::floor(std::log10(least)));
        constexpr std::array FACTORS{1, 2, 5};
        const auto* factor = std::ranges::find_if(FACTORS, [&](int f) { return f * power >= least; });
        // When not even 5 is enough, as for a least step of 7, the next power of ten is taken.
        const double step = power * (factor != FACTORS.end() ? *factor : 10);

        std::vector<float> ticks;
        // Starts at the first multiple inside the range: a minimum of 12 and a step of 5 give
        // ceil(2.4) = 3 and so 15. Multiplying a whole number each time keeps rounding errors from
        // adding up.
        for (auto i = std::llround(std::ceil(range.min / step)); static_cast<double>(i) * step <= range.max; ++i)
            ticks.push_back(static_cast<float>(static_cast<double>(i) * step));
        return ticks;
    }
};

float FontSizes(float count) {
    // Rounded down to whole pixels, so that edges and texts stay sharp.
    return std::floor(count * ImGui::GetFontSize());
}

// The initial range counts only until limits have been stored for the first time. The IDs depend
// on the ID stack, so this and Remember must be called under the same title.
Range Recall(const char* minKey, const char* maxKey, Range initial) {
    const ImGuiStorage& storage = *ImGui::GetStateStorage();
    return {storage.GetFloat(ImGui::GetID(minKey), initial.min), storage.GetFloat(ImGui::GetID(maxKey), initial.max)};
}

void Remember(const char* minKey, const char* maxKey, Range range) {
    ImGui::GetStateStorage()->SetFloat(ImGui::GetID(minKey), range.min);
    ImGui::GetStateStorage()->SetFloat(ImGui::GetID(maxKey), range.max);
}

// A series is shown unless the storage says otherwise. The label is the key, so series with equal
// labels in one plot are hidden together.
bool IsHidden(const Series& series) {
    return ImGui::GetStateStorage()->GetBool(ImGui::GetID(series.label.c_str()));
}

/// One plot, for the length of a frame.
class Plot {
public:
    // The axes take their pixels from the area, which relies on _area being declared before them.
    // The y axis runs from the bottom of the area to its top.
    Plot(const ImRect& box, const Limits& limits, std::span<const Series> series)
        : _box(box), _area(box.Min + ImVec2(FontSizes(Y_AXIS_WIDTH), 0), box.Max - ImVec2(0, FontSizes(X_AXIS_HEIGHT))),
          _x{limits.x, _area.Min.x, _area.Max.x}, _y{limits.y, _area.Max.y, _area.Min.y}, _series(series) {}

    Limits GetLimits() const { return {_x.range, _y.range}; }

    /// The plot must be the toolkit's last item.
    void React() {
        const ImGuiIO& io = ImGui::GetIO();
        // Claims the wheel for the plot, so that the window around it does not scroll as well.
        ImGui::SetItemUsingMouseWheel();
        if (ImGui::IsItemHovered()) {
            // Over the curves both tests hold and both axes zoom. On the strip left of the area
            // only y does, on the strip below it only x, and in the corner between them neither.
            if (io.MousePos.x >= _area.Min.x)
                _x.Zoom(io.MouseWheel, io.MousePos.x);
            if (io.MousePos.y <= _area.Max.y)
                _y.Zoom(io.MouseWheel, io.MousePos.y);
            if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
                _Fit();
        }
        // A finger jumps to where it lands, and that is no drag.
        if (ImGui::IsItemActive() && !ImGui::IsItemActivated())
            _Drag(io.MouseClickedPos[ImGuiMouseButton_Left], io.MouseDelta);
    }

    void Draw() const {
        _canvas.AddRectFilled(_area.Min, _area.Max, AREA_COLOR);
        // Before the clipping starts, because the labels lie outside the area.
        _DrawAxes();
        ImGui::PushClipRect(_area.Min, _area.Max, true);
        for (std::size_t i = 0; i < _series.size(); ++i) {
            if (!IsHidden(_series[i]))
                _DrawCurve(_series[i].values, _GetColor(i));
        }
        _ShowLegend();
        ImGui::PopClipRect();
        _canvas.AddRect(_area.Min, _area.Max, ImGui::GetColorU32(ImGuiCol_Border));
    }

private:
    // The colours repeat after ten series. The index counts hidden series too, so hiding one does
    // not recolour the others.
    static ImU32 _GetColor(std::size_t index) { return CURVE_COLORS[index % CURVE_COLORS.size()]; }

    // What a drag does depends on where it began, so one that starts on an axis goes on zooming
    // after the pointer has left it.
    void _Drag(ImVec2 from, ImVec2 by) {
        if (_area.Contains(from)) {
            _x.Pan(by.x);
            _y.Pan(by.y);
        } else if (from.x >= _area.Min.x) {
            // The lower end of the range stays in place. A drag of 30 pixels to the right makes
            // two notches.
            _x.Zoom(by.x / DRAGGED_PIXELS_PER_NOTCH, _x.start);
        } else {
            // Pixels grow downwards, so the sign is turned to make an upward drag zoom in.
            _y.Zoom(-by.y / DRAGGED_PIXELS_PER_NOTCH, _y.start);
        }
    }

    void _Fit() {
        // The y range starts reversed, so that the first series replaces both ends. If no series
        // counts, it stays reversed and Show refuses it, as it does the empty x range, and the
        // view does not change.
        Limits fitted{{0, 0}, {FLT_MAX, -FLT_MAX}};
        for (const Series& series : _series) {
            // An empty series has no least value to ask for, and its size minus one would wrap
            // around.
            if (IsHidden(series) || series.values.empty())
                continue;
            const auto [lowest, highest] = std::ranges::minmax(series.values);
            fitted.x.max = std::max(fitted.x.max, static_cast<float>(series.values.size() - 1));
            fitted.y = {std::min(fitted.y.min, lowest), std::max(fitted.y.max, highest)};
        }
        // Each axis is accepted or refused by itself: 100 equal values set x to 0 to 99 and leave
        // y as it was, because its length would be 0.
        _x.Show(fitted.x);
        _y.Show(fitted.y);
    }

    void _DrawAxes() const {
        const auto label = [&](float value, ImVec2 at, ImVec2 pivot) {
            const std::string text = knFormat("%g", value);
            const ImVec2 size = ImGui::CalcTextSize(text.c_str());
            // The pivot is the point of the text that sits on the tick, then the text is pushed
            // back into the box. The upper left corner is applied last and wins if the text is
            // larger than the box.
            const ImVec2 corner = ImMax(ImMin(at - size * pivot, _box.Max - size), _box.Min);
            _canvas.AddText(corner, ImGui::GetColorU32(ImGuiCol_Text), text.c_str());
        };
        for (const float tick : _x.GetTicks(FontSizes(X_TICK_DISTANCE))) {
            const float x = std::floor(_x.ToPixel(tick));
            _canvas.AddLine({x, _area.Min.y}, {x, _area.Max.y}, GRID_COLOR);
            label(tick, {x, _area.Max.y + FontSizes(PADDING)}, {0.5f, 0});
        }
        for (const float tick : _y.GetTicks(FontSizes(Y_TICK_DISTANCE))) {
            const float y = std::floor(_y.ToPixel(tick));
            _canvas.AddLine({_area.Min.x, y}, {_area.Max.x, y}, GRID_COLOR);
            label(tick, {_area.Min.x - FontSizes(PADDING), y}, {1, 0.5f});
        }
    }

    // Segment by segment, because the mitres of a polyline distort a narrow spike.
    void _DrawCurve(const std::vector<float>& values, ImU32 color) const {
        const auto point = [&](std::size_t i) {
            return ImVec2(_x.ToPixel(static_cast<float>(i)), _y.ToPixel(values[i]));
        };
        // A line needs two points, so a series of one value draws nothing.
        for (std::size_t i = 1; i < values.size(); ++i) {
            const ImVec2 from = point(i - 1);
            const ImVec2 to = point(i);
            // Leaves out segments that lie wholly to the left or right of the area; what sticks
            // out above or below is cut by the clip rectangle.
            if (to.x >= _area.Min.x && from.x <= _area.Max.x)
                _canvas.AddLine(from, to, color);
        }
    }

    void _ShowLegend() const {
        const float line = ImGui::GetFontSize();
        const ImVec2 padding(FontSizes(PADDING), FontSizes(PADDING));
        ImVec2 corner = _area.Min + padding;
        for (std::size_t i = 0; i < _series.size(); ++i) {
            const char* label = _series[i].label.c_str();
            // Read once per entry, so that the swatch, the text colour and the toggle below agree.
            const bool hidden = IsHidden(_series[i]);
            const ImRect entry(corner, corner + ImVec2(line + ImGui::CalcTextSize(label).x + padding.x, line));
            _canvas.AddRectFilled(entry.Min, entry.Max, AREA_COLOR);
            if (!hidden)
                _canvas.AddRectFilled(corner + padding, corner + ImVec2(line, line) - padding, _GetColor(i));
            ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetColorU32(hidden ? ImGuiCol_TextDisabled : ImGuiCol_Text));
            ImGui::RenderText(corner + ImVec2(line, 0), label);
            ImGui::PopStyleColor();

            // The entries are only drawn and are no items of their own. The click is that of the
            // plot's button, so no other item may be added between the button and here. The curves
            // are already drawn by now and follow in the next frame.
            if (ImGui::IsItemClicked() && entry.Contains(ImGui::GetMousePos()))
                ImGui::GetStateStorage()->SetBool(ImGui::GetID(label), !hidden);
            corner.y += line;
        }
    }

    // Belongs to the window that is current at construction, which is one reason why a Plot must
    // not outlive its frame.
    ImDrawList& _canvas = *ImGui::GetWindowDrawList();
    ImRect _box;
    /// The box without the axes.
    ImRect _area;
    Axis _x;
    Axis _y;
    // Not owned; the caller's series must last as long as the plot.
    std::span<const Series> _series;
};

} // namespace

Limits Show(const char* title, const Limits& initial, std::span<const Series> series) {
    // The title tells the stored limits apart, so two plots of the same title in one window would
    // share them.
    ImGui::PushID(title);
    Limits limits{Recall("#left", "#right", initial.x), Recall("#bottom", "#top", initial.y)};
    ImGui::TextUnformatted(title);
    // Fills the room that is left but never shrinks below the least side. The button gives the
    // plot its hover, click and drag states.
    ImGui::InvisibleButton("#plot", ImMax(ImGui::GetContentRegionAvail(), {FontSizes(MIN_SIDE), FontSizes(MIN_SIDE)}));
    // A plot scrolled out of view costs no drawing and returns the limits it had.
    if (ImGui::IsItemVisible()) {
        Plot plot({ImGui::GetItemRectMin(), ImGui::GetItemRectMax()}, limits, series);
        // Before Draw, so that a drag or zoom shows in the same frame.
        plot.React();
        plot.Draw();
        limits = plot.GetLimits();
        Remember("#left", "#right", limits.x);
        Remember("#bottom", "#top", limits.y);
    }
    ImGui::PopID();
    return limits;
}

} // namespace knPlot
