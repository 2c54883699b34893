/*
 * Splits text into rows in one pass over its bytes and hands each finished row, numbered from 0,
 * to the subclass's ReadLine().
 */
#include "framework/core/knCSVParser.h"

#include "framework/core/knGenerics.h"

bool knCSVParser::Load(const std::string& path) {
    std::string text;
    return knGenerics::LoadFile(path, text, knFileFormat::Plain) && Parse(text);
}

bool knCSVParser::Parse(std::string_view text) {
    std::vector<std::string> cells;
    std::string field;
    bool quoted = false;
    int row = 0;

    const auto store = [&](char character) {
        if (field.size() < MAX_FIELD_SIZE)
            field += character;
    };
    const auto endField = [&] {
        // A field ends at its first zero byte, if it holds one.
        cells.push_back(field.substr(0, field.find('\0')));
        field.clear();
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '"' && quoted && text.substr(i + 1).starts_with('"')) {
            // Stepping over the second quote keeps it from closing the field: `"a""b"` gives a"b.
            store(text[++i]);
        } else if (character == '"') {
            quoted = !quoted;
        } else if (character == ',' && !quoted) {
            endField();
        } else if (character == '\n' && !quoted) {
            endField();
            ReadLine(row++, cells);
            cells.clear();
        } else if (character != '\r') {
            store(character);
        }
    }

    endField();
    // A line feed at the end of the text leaves one empty cell behind, which is not a row.
    const bool lastRowIsBlank = cells.size() == 1 && cells.front().empty();
    if (!quoted && !lastRowIsBlank)
        ReadLine(row++, cells);
    // Rows before an unclosed quote have already gone to ReadLine() when this answers false.
    return !quoted && row > 1;
}
