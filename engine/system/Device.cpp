#include "engine/system/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine::device {
namespace {

std::function<bool(const std::string&)> urlHandler;

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The locale of texts, which the C library takes from the first of these that is set.
std::string_view messagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string_view value = variable(name); !value.empty())
            return value;
    return {};
}

/// A locale name reads language[_territory][.codeset][@modifier].
std::string_view languagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

/// The locales of untranslated texts. Only these names are: with a codeset, as in "C.UTF-8", the C library takes the
/// locale for one of its own, and its programs read the list of languages.
bool isPlainLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX";
}

/// Adds nothing for a name that says no language, as "C.UTF-8" does not.
void addLanguageOf(std::string_view locale, std::vector<std::string>& codes) {
    std::string code(languagePart(locale));
    if (code.empty() || code == "C" || code == "POSIX")
        return;
    for (char& letter : code)
        letter = static_cast<char>(SDL_tolower(letter));
    // Bokmål and Nynorsk are the two written forms of the one language.
    if (code == "nb" || code == "nn")
        code = "no";
    codes.push_back(std::move(code));
}

} // namespace

std::vector<std::string> getLanguageCodes() {
    const std::string_view locale = messagesLocale();
    std::vector<std::string> codes;
    // The C library reads the list of languages only when a real locale is set.
    if (isPlainLocale(locale))
        return codes;
    const std::string_view languages = variable("LANGUAGE");
    for (std::size_t start = 0; start <= languages.size();) {
        const std::size_t end = std::min(languages.find(':', start), languages.size());
        addLanguageOf(languages.substr(start, end - start), codes);
        start = end + 1;
    }
    addLanguageOf(locale, codes);
    return codes;
}

bool openUrl(const std::string& url) {
    return urlHandler ? urlHandler(url) : SDL_OpenURL(url.c_str()) == 0;
}

void setUrlHandler(std::function<bool(const std::string& url)> handler) {
    urlHandler = std::move(handler);
}

} // namespace engine::device
