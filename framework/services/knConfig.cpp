/*
 * Sends the default settings to the platform as text and keeps the values that come back.
 * ConfigReceivedEvent replaces the whole map, so a key absent from the new text is gone, and then
 * calls the callback if there is one.
 */
#include "framework/services/knConfig.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"

#include <imgui.h>

namespace {

constexpr char PAIR_SEPARATOR = '\n';
constexpr char KEY_SEPARATOR = ':';

} // namespace

void knConfig::Init(const Values& defaults, Callback callback) {
    knGame::CallToPlatform("knConfig", knGenerics::MapToString(defaults, PAIR_SEPARATOR, KEY_SEPARATOR));
    _callback = std::move(callback);
}

void knConfig::ConfigReceivedEvent(const std::string& text) {
    _values = knGenerics::StringToMap(text, PAIR_SEPARATOR, KEY_SEPARATOR);
    if (_callback)
        _callback(_values);
}

void knConfig::ImGui() const {
    ImGui::Columns(2);
    for (const auto& [key, value] : _values) {
        ImGui::TextUnformatted(key.c_str());
        ImGui::NextColumn();
        ImGui::TextUnformatted(value.c_str());
        ImGui::NextColumn();
    }
    // Returns to a single column, or whatever the window draws next would stay in two.
    ImGui::Columns(1);
}
