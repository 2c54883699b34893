/*
 * Holds the text helpers, which work byte by byte and share no state. Most return a new text or
 * list, while the splitters that are given a list append to it. Several rest on others:
 * SplitEachLine and StringToMap on SplitWithDelim, and RemoveTags on Replace, so a change to those
 * two reaches further than their own callers.
 */
#include "framework/core/knGenerics.h"
#include "framework/core/knHash.h"

#include <algorithm>

namespace {

constexpr std::size_t NOT_FOUND = std::string::npos;

bool IsWithin(char character, char first, char last) {
    return first <= character && character <= last;
}

} // namespace

std::string knGenerics::Replace(std::string text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern is found in any text, and a replacement that contains the pattern puts it
    // back each time; the loop below would not end in either case.
    if (pattern.empty() || replacement.find(pattern) != NOT_FOUND)
        return text;
    // Each search starts again from the beginning, which finds newly formed occurrences: removing
    // "ab" from "aabb" leaves "ab" first and then nothing.
    for (std::size_t at; (at = text.find(pattern)) != NOT_FOUND;)
        text.replace(at, pattern.size(), replacement);
    return text;
}

std::string knGenerics::Sanitize(std::string text) {
    // The bytes of a UTF-8 character outside ASCII fall in none of the ranges, so such a character
    // disappears whole.
    std::erase_if(text, [](char c) {
        const bool alphanumeric = IsWithin(c, 'a', 'z') || IsWithin(c, 'A', 'Z') || IsWithin(c, '0', '9');
        return !alphanumeric && c != ' ' && c != '-' && c != '_';
    });
    return text;
}

std::string knGenerics::RTrim(std::string_view text) {
    // Nothing is found in a text that is empty or all whitespace, and the length is then 0.
    const std::size_t last = text.find_last_not_of(WHITESPACE);
    return std::string(text.substr(0, last == NOT_FOUND ? 0 : last + 1));
}

std::string knGenerics::LTrim(std::string_view text) {
    // For a text of whitespace only the search gives npos, which substr would answer with an
    // exception; the minimum turns it into the end of the text.
    return std::string(text.substr(std::min(text.find_first_not_of(WHITESPACE), text.size())));
}

std::string knGenerics::Trim(std::string_view text) {
    return LTrim(RTrim(text));
}

std::string knGenerics::LastNCharacters(std::string_view text, int count) {
    // A count beyond the length gives the whole text, and so does a negative one, as the cast
    // makes it huge.
    return std::string(text.substr(text.size() - std::min(static_cast<std::size_t>(count), text.size())));
}

void knGenerics::SplitWithDelim(std::string_view text, char delimiter, Texts& parts, int limit) {
    for (std::size_t at; (at = text.find(delimiter)) != NOT_FOUND;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
        // Entries that were in the list before the call count too. For an empty list and a limit
        // of 2, "a,b,c" splits into "a" and "b,c".
        if (std::ssize(parts) + 1 == limit)
            break;
    }
    // The remainder is added even when empty: "a," gives "a" and "", and an empty text gives one
    // empty entry.
    parts.emplace_back(text);
}

knGenerics::Texts knGenerics::SplitWithDelim(std::string_view text, char delimiter, int limit) {
    Texts parts;
    SplitWithDelim(text, delimiter, parts, limit);
    return parts;
}

void knGenerics::SplitEachLine(std::string_view text, Texts& lines) {
    SplitWithDelim(text, '\n', lines);
    // The split has added at least one entry, so back() exists. "a\n" splits into "a" and "", of
    // which the second goes.
    if (lines.back().empty())
        lines.pop_back();
}

knGenerics::Texts knGenerics::SplitEachLine(std::string_view text) {
    Texts lines;
    SplitEachLine(text, lines);
    return lines;
}

std::string knGenerics::Join(const Texts& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator. A null separator joins the parts directly.
        if (separator && &part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

knGenerics::TextMap knGenerics::StringToMap(std::string_view text, char pairSeparator, char keySeparator) {
    TextMap map;
    for (const std::string& pair : SplitWithDelim(text, pairSeparator)) {
        const Texts parts = SplitWithDelim(pair, keySeparator);
        // A pair without the key separator is logged and skipped. One with too many is logged but
        // stored with its first two parts, "k=v=w" as k with v. A repeated key keeps its last
        // value.
        if (parts.size() != 2)
            knLog::Error("invalid kv");
        if (parts.size() >= 2)
            map[parts[0]] = parts[1];
    }
    return map;
}

std::string knGenerics::MapToString(const TextMap& map, char pairSeparator, char keySeparator) {
    std::string text;
    for (const auto& [key, value] : map) {
        // The text is no longer empty after the first pair, even one with an empty key and value,
        // because the key separator is in it.
        if (!text.empty())
            text += pairSeparator;
        text.append(key).append(1, keySeparator).append(value);
    }
    return text;
}

std::string knGenerics::Rot13(std::string text) {
    constexpr int HALF_ALPHABET = 13;
    for (char& c : text) {
        // The first half of the alphabet moves up and the second down, so a letter stays a letter
        // of the same case, and applying the function twice restores the text.
        if (IsWithin(c, 'a', 'm') || IsWithin(c, 'A', 'M'))
            c += HALF_ALPHABET;
        else if (IsWithin(c, 'n', 'z') || IsWithin(c, 'N', 'Z'))
            c -= HALF_ALPHABET;
    }
    return text;
}

std::string knGenerics::RemoveTags(std::string text, const std::string& tag, bool keepContent) {
    const std::string opening = '<' + tag + '>';
    const std::string closing = "</" + tag + '>';
    while (true) {
        const std::size_t start = text.find(opening);
        const std::size_t end = text.find(closing);
        if (start == NOT_FOUND || end == NOT_FOUND)
            return text;

        // Kept content means that only the tags go, all of them in one pass. Otherwise a closing
        // tag ahead of the first opening one is erased alone, and then the span between a pair
        // goes with its tags: for the tag b, "a<b>x</b>c" has its start at 1 and its end at 5,
        // loses 8 characters and becomes "ac".
        if (keepContent)
            text = Replace(Replace(text, opening, ""), closing, "");
        else if (end < start)
            text.erase(end, closing.size());
        else
            text = Replace(text, text.substr(start, end + closing.size() - start), "");
    }
}

std::uint32_t knGenerics::Hash(std::string_view text) {
    return static_cast<std::uint32_t>(my_hash::hash_string(text));
}
