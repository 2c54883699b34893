#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Base of the readers of comma-separated files: it splits the text and hands over one row at a time.
/// Quotes protect commas and line feeds, a doubled quote inside them is one quote, and carriage returns are dropped.
class knCSVParser {
public:
    /// In bytes. A longer field is cut.
    static constexpr std::size_t MAX_FIELD_SIZE = 1023;

    virtual ~knCSVParser() = default;

    /// A missing file has no rows. Both answer whether the text holds a row after the first and does not end inside
    /// quotes, where a file that was cut short in a quoted field ends.
    bool Load(const std::string& path);
    bool Parse(std::string_view text);

protected:
    virtual void ReadLine(int row, const std::vector<std::string>& cells) = 0;
};
