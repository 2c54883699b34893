#pragma once

#include <span>
#include <string>
#include <vector>

/// Line plots for the overlay. A drag pans, and the wheel zooms about the pointer; on an axis both act on that axis
/// alone, and a drag there stretches it, which lets a finger zoom. A double click fits the curves, and a click on an
/// entry of the legend hides its curve. All this is remembered by the window that holds the plot.
namespace knPlot {

struct Range {
    float min = 0;
    float max = 1;

    float Length() const { return max - min; }
};

struct Limits {
    Range x;
    Range y;
};

/// The x of a value is its index.
struct Series {
    std::string label;
    std::vector<float> values;
};

/// Fills what is left of the window. `initial` counts only the first time; returns what the axes span now.
Limits Show(const char* title, const Limits& initial, std::span<const Series> series);

void ShowDemoWindow(bool* open);

} // namespace knPlot
