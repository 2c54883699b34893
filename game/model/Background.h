#pragma once

#include "engine/system/Geometry.h"
#include "engine/system/Ref.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

namespace engine {
class Texture;
}

/// A split background has one part in front of the game mode, so that things can slide away under it.
enum class BackgroundType {
    Single = 1,
    SplitAtX = 2, ///< The left part is in front.
    SplitAtY = 3, ///< The upper part is in front.
};

/// Fills the frame, behind every screen, with the middle of a square picture. A game mode asks for a rebuild when the
/// screen changes; while there is no game mode, the background follows the frame by itself.
class Background : public knManager, public knSingleton<Background> {
public:
    static constexpr const char* PICTURE = "bg.png";
    /// The name of its sprites, which are children of the scene.
    static constexpr const char* NODES_NAME = "bg";

    Background() : knSingleton(this) {}

    void Update(float dt) override;

    /// Takes effect in the next update. `position` is where a split runs, in screen units.
    void GenerateBackground(BackgroundType type, int position);

private:
    struct Shape {
        BackgroundType type = BackgroundType::Single;
        int position = 0;

        bool operator==(const Shape&) const = default;
    };

    void _FadeInOnceLoaded();
    void _GenerateBackground(BackgroundType type, int position);
    void _AddSprite(const engine::Rect& part, float scale, engine::Vec2 position, int depth) const;

    Shape _built;
    Shape _requested;
    engine::Ref<engine::Texture> _texture;
    bool _must_rebuild = false;
};
