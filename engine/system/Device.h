#pragma once

#include <functional>
#include <string>

/// What the machine around the program offers. Needs no Director.
namespace engine::device {

/// The two-letter code of the user's language in lower case, "en" when it is unknown; Norwegian is always "no".
std::string getLanguageCode();

/// Asks the system to open a link; false when it cannot.
bool openUrl(const std::string& url);

/// Lets a host take links in the system's place; an empty handler restores the system's.
void setUrlHandler(std::function<bool(const std::string& url)> handler);

} // namespace engine::device
