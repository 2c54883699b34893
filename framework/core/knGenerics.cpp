/*
 * Splits seconds into time spans and turns colours into hexadecimal text and back, all without
 * using the instance. Reading a colour goes down in steps, from Hex2Color3B through
 * Hex2CharsToChar to HexCharToChar. A wrong digit is logged at the lowest step and counts as 0
 * there, so it does not make the whole colour fail.
 */
#include "framework/core/knGenerics.h"

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 86400;

} // namespace

knGenerics::~knGenerics() {
    if (!Get)
        knLog::Error("no knGenerics to destroy");
}

knTimeSpan knGenerics::ConvertToHMS(int seconds) {
    // The hours are not capped at a day: 90061 seconds give 25 hours, 1 minute and 1 second.
    return {.hours = seconds / SECONDS_PER_HOUR,
            .minutes = seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
            .seconds = seconds % SECONDS_PER_MINUTE};
}

knTimeSpan knGenerics::ConvertToDHMS(int seconds) {
    // Whole days are taken off first: of 90061 seconds 3661 remain, which makes 1 day, 1 hour, 1
    // minute and 1 second.
    knTimeSpan span = ConvertToHMS(seconds % SECONDS_PER_DAY);
    span.days = seconds / SECONDS_PER_DAY;
    return span;
}

std::uint8_t knGenerics::HexCharToChar(char digit) {
    // A digit's position in its string is its value, so 'b' and 'B' both give 11.
    for (const std::string_view digits : {"0123456789abcdef", "0123456789ABCDEF"}) {
        if (const std::size_t value = digits.find(digit); value != std::string_view::npos)
            return static_cast<std::uint8_t>(value);
    }
    knLog::Error("can't convert char %c to hex", digit);
    return 0;
}

std::uint8_t knGenerics::Hex2CharsToChar(const char* digits) {
    // The first digit is the high one: "2f" gives 2 << 4 | 15, which is 47.
    const int high = HexCharToChar(digits[0]);
    return static_cast<std::uint8_t>(high << 4 | HexCharToChar(digits[1]));
}

std::uint8_t knGenerics::Hex2CharsToChar(const char16_t* digits) {
    const std::string narrow{static_cast<char>(digits[0]), static_cast<char>(digits[1])};
    return Hex2CharsToChar(narrow.c_str());
}

std::string knGenerics::Color3B2Hex(engine::Color3B colour) {
    return knFormat("#%02x%02x%02x", colour.r, colour.g, colour.b);
}

engine::Color3B knGenerics::Hex2Color3B(std::string_view text) {
    // Serves as a map of the text: the first r, g and b stand at 1, 3 and 5, where the digits of
    // each channel begin. "#ff8000" reads as 255, 128, 0.
    constexpr std::string_view FORM = "#rrggbb";
    // The exact size also keeps the two-character reads below inside the text.
    if (text.size() != FORM.size() || text.front() != '#')
        return engine::WHITE;
    const auto channel = [&](char letter) { return Hex2CharsToChar(&text[FORM.find(letter)]); };
    return {channel('r'), channel('g'), channel('b')};
}
