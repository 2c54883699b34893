/*
 * Draws the hint slider and a button that turns the main save into JSON; the text stays as it was
 * until the next press.
 */
#include "game/model/SaveDataPage.h"

#include "framework/save/knJson.h"
#include "framework/save/knSerializer.h"
#include "game/model/SaveData.h"

#include <imgui.h>
#include <json/value.h>

namespace {

constexpr int MAX_HINTS = 30;

} // namespace

void SaveDataPage::ImGui() {
    SaveData& save = *SaveData::Main;

    // The slider edits a copy, stored only on a change.
    if (int hints = save.hints.Get(); ImGui::SliderInt("Hints", &hints, 0, MAX_HINTS, "%d"))
        save.hints.Set(hints);

    if (ImGui::Button("Save as JSON")) {
        Json::Value document;
        knJson::Parse(knSerializer::Serialize(save), document);
        _json = knJson::WriteIndented(document);
    }
    ImGui::TextUnformatted(_json.c_str());
}
