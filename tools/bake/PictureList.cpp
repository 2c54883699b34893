/*
 * Turns the commands of a list file into pictures with their final values, in one pass from top to
 * bottom. A line that starts with "@" extends a style, and another line makes one picture and its
 * variants. Styles are copied into a picture as its line is read, so a style must stand above its
 * first use and later changes do not reach back.
 */
#include "tools/bake/PictureList.h"

#include "tools/bake/BakeError.h"

#include <span>

namespace bake {

PictureList::PictureList(const std::string& path) {
    for (const Command& command : ReadCommands(path))
        _Read(command);
}

Picture PictureList::Make(std::string name, std::string drawing, Values values, std::string origin) const {
    const Values& defaults = _styles.at("default");
    // Inserting skips keys that are already there, so the caller's values win over the defaults.
    values.insert(defaults.begin(), defaults.end());
    return {std::move(name), std::move(drawing), std::move(values), true, std::move(origin)};
}

void PictureList::_Read(const Command& command) {
    const auto& [origin, words] = command;
    if (words[0].starts_with('@')) {
        for (const std::string& word : std::span(words).subspan(1))
            _Apply(word, _styles[words[0].substr(1)], origin);
        return;
    }
    if (words.size() < 2)
        throw BakeError(origin, "{} names no drawing", words[0]);

    // The defaults go in first, so that the words of the line overwrite them.
    Picture picture = Make(words[0], words[1], {}, origin);
    std::vector<std::string> variants;
    for (const std::string& word : std::span(words).subspan(2)) {
        if (word == "untrimmed")
            picture.trimmed = false;
        else if (word.starts_with('+'))
            variants.push_back(word.substr(1));
        else
            _Apply(word, picture.values, origin);
    }
    // Variants copy the finished picture, so the place of a "+" word in its line does not matter.
    // "coin disc +big size=3" makes coin and coin_big, both with size 3 unless the style big sets
    // another.
    _pictures.push_back(picture);
    for (const std::string& style : variants) {
        Picture& variant = _pictures.emplace_back(picture);
        variant.name += "_" + style;
        _Apply("@" + style, variant.values, origin);
    }
}

// Later words overwrite earlier ones, key by key.
void PictureList::_Apply(const std::string& word, Values& values, const std::string& origin) const {
    if (word.starts_with('@')) {
        const auto style = _styles.find(word.substr(1));
        if (style == _styles.end())
            throw BakeError(origin, "no style {} is defined above this line", word);
        for (const auto& [key, value] : style->second)
            values[key] = value;
    } else if (const std::size_t equals = word.find('='); equals != std::string::npos) {
        // The split is at the first "=", so a value may itself contain more of them.
        values[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
        throw BakeError(origin, "\"{}\" is neither key=value nor a style", word);
    }
}

} // namespace bake
