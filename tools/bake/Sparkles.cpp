#include "tools/bake/Sparkles.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// A spark is born at (x, y) of the frame, and swells and fades as it drifts.
struct Spark {
    const char* shape;
    const char* colour;
    double x, y;
    double drift_x, drift_y;
    double scale;
    double phase;
};

constexpr const char* YELLOW = "#fff46a";
constexpr const char* WHITE = "#fff";
constexpr const char* ORANGE = "#ff8334";
constexpr const char* BLUE = "#5fd0ff";

// The counter lies between y 180 and 226 of the frame, from x 75 on. Four digits reach the right edge, so the sparks
// keep to its left and top.
constexpr Spark SPARKS[] = {
    {"twinkle", YELLOW, 58, 190, -20, -14, 1.5, 0.00}, {"twinkle", WHITE, 62, 222, -26, 6, 0.9, 0.55},
    {"twinkle", WHITE, 76, 174, -10, -16, 0.8, 0.30},  {"twinkle", YELLOW, 128, 174, 4, -14, 0.9, 0.70},
    {"twinkle", YELLOW, 220, 172, 22, -8, 1.1, 0.45},  {"twinkle", WHITE, 196, 172, 12, -12, 0.7, 0.10},
    {"twinkle", BLUE, 162, 172, 8, -14, 0.8, 0.85},    {"droplet", ORANGE, 56, 206, -48, -4, 1.2, 0.75},
    {"droplet", BLUE, 50, 198, -38, -26, 1.0, 0.40},   {"droplet", ORANGE, 112, 176, -4, -24, 1.0, 0.15},
    {"droplet", ORANGE, 180, 174, 30, -18, 1.2, 0.25}, {"droplet", BLUE, 216, 176, 32, -6, 1.0, 0.65},
};

constexpr double TURN_DEGREES = 45;

} // namespace

std::string Sparks(double time) {
    std::string markup;
    for (const Spark& spark : SPARKS) {
        // The size is zero at both ends of a life, which hides the jump back to the start.
        const double age = std::fmod(time + spark.phase, 1.0);
        const double size = spark.scale * std::sin(std::numbers::pi * age);
        markup += fmt::format(R"svg(<use href="#{}" fill="{}" transform="translate({:.2f} {:.2f}) rotate({:.1f}) )svg"
                              R"svg(scale({:.3f})"/>)svg",
                              spark.shape, spark.colour, spark.x + spark.drift_x * age, spark.y + spark.drift_y * age,
                              TURN_DEGREES * (age - 0.5), std::fmax(size, 0.001));
    }
    return markup;
}

} // namespace bake
