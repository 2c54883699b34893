/*
 * Runs the registered callbacks once per overlay frame, and offers them pictures and named values.
 * A picture's name means a sprite frame when it starts with '#', and otherwise a texture to load;
 * both end up as a SpriteFrame, so one drawing path serves them. The texture counts start anew
 * with each update, which gives a picture the same id in every frame as long as the drawing order
 * stays the same.
 */
#include "framework/debug/QXIMGUI.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/system/Director.h"

#include <imgui.h>

using namespace engine;

namespace {

constexpr char SPRITE_FRAME_PREFIX = '#';

const SpriteFrame* FindPicture(const std::string& name) {
    if (name.starts_with(SPRITE_FRAME_PREFIX))
        return Director::get().getSpriteFrames().find(name.substr(1));
    Texture* texture = Director::get().getTextures().load(name);
    return texture ? SpriteFrame::create(texture, {{}, texture->getSize()}) : nullptr;
}

} // namespace

QXIMGUI* QXIMGUI::getInstance() {
    static QXIMGUI host;
    return &host;
}

void QXIMGUI::updateImGUI() {
    _texture_uses.clear();
    // Goes through a copy, because a callback may add or remove callbacks. One removed on the way
    // is skipped, and one added waits for the next frame.
    for (const auto& [name, draw] : std::map(_callbacks)) {
        if (_callbacks.contains(name))
            draw();
    }
}

QXImValue* QXIMGUI::getValue(const std::string& name) {
    const auto found = _values.find(name);
    return found != _values.end() ? &found->second : nullptr;
}

void QXIMGUI::_SetValue(int value, QXImValue::Kind kind, const std::string& name) {
    // The kind counts only for a new name; an entry that exists keeps its own and gets just the
    // value.
    _values.try_emplace(name, QXImValue{.kind = kind}).first->second.value = value;
}

void QXIMGUI::image(const std::string& name, int width, int height) {
    _DrawPicture(name, width, height, false);
}

bool QXIMGUI::imageButton(const std::string& name, int width, int height) {
    return _DrawPicture(name, width, height, true);
}

bool QXIMGUI::_DrawPicture(const std::string& name, int width, int height, bool button) {
    const SpriteFrame* picture = FindPicture(name);
    // A picture that can't be found draws nothing and counts as not pressed.
    if (!picture)
        return false;
    Texture* texture = picture->getTexture();
    const Size own = picture->getRect().size;
    // Both measures have to be above zero: 64 by 0 gives the picture's own size.
    const ImVec2 size = width > 0 && height > 0 ? ImVec2(static_cast<float>(width), static_cast<float>(height))
                                                : ImVec2(own.width, own.height);
    const Rect uv = picture->getUv();
    const ImVec2 topLeft(uv.minX(), uv.minY());
    const ImVec2 bottomRight(uv.maxX(), uv.maxY());

    // The toolkit tells picture buttons apart by their texture, which all the frames of a sheet share.
    const int earlierUses = _texture_uses[texture->getName()]++;
    if (earlierUses > 0)
        ImGui::PushID(earlierUses);
    bool pressed = false;
    if (button)
        pressed = ImGui::ImageButton(texture, size, topLeft, bottomRight);
    else
        ImGui::Image(texture, size, topLeft, bottomRight);
    if (earlierUses > 0)
        ImGui::PopID();
    return pressed;
}
