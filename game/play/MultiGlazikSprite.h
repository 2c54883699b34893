#pragma once

#include "engine/scene/Sprite.h"
#include "framework/core/knManager.h"

class knLabel;

/// The bubble that follows a dragging finger and counts the cells under the drag.
class MultiGlazikSprite : public knManager {
public:
    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;

    void Reset();
    void OnResolutionChange() { _SetSpriteSize(); }

    /// Holds for the next update only; the bubble fades away when the calls stop.
    void SetCount(int count, engine::Vec2 finger);

private:
    void _CreateSprite();
    void _SetSpriteSize();
    void _FollowFinger();

    int _shown_count = 0;
    int _count = 0;
    engine::Vec2 _finger;
    engine::Size _bubble_size;
    engine::Ref<engine::Sprite> _bubble;
    engine::Ref<knLabel> _label;
};
