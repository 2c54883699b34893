#pragma once

#include <functional>
#include <string>
#include <vector>

/// What the machine around the program offers. Needs no Director.
namespace engine::device {

/// The codes of the user's languages, the most wanted first, in lower case: the language part of each locale name, as
/// the desktop's own programs choose the language of their texts. Norwegian is always "no". Empty for the locales C and
/// POSIX, whose texts are untranslated.
std::vector<std::string> getLanguageCodes();

/// Asks the system to open a link; false when it cannot.
bool openUrl(const std::string& url);

/// Lets a host take links in the system's place; an empty handler restores the system's.
void setUrlHandler(std::function<bool(const std::string& url)> handler);

} // namespace engine::device
