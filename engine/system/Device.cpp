#include "engine/system/Device.h"

#include <SDL.h>

#include <memory>

namespace engine::device {
namespace {

std::function<bool(const std::string&)> urlHandler;

} // namespace

std::string getLanguageCode() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    std::string code = locales && locales->language ? locales->language : "";
    for (char& letter : code)
        letter = static_cast<char>(SDL_tolower(letter));
    if (code == "nb" || code == "nn")
        return "no";
    return code.size() == 2 ? code : "en";
}

bool openUrl(const std::string& url) {
    return urlHandler ? urlHandler(url) : SDL_OpenURL(url.c_str()) == 0;
}

void setUrlHandler(std::function<bool(const std::string& url)> handler) {
    urlHandler = std::move(handler);
}

} // namespace engine::device
