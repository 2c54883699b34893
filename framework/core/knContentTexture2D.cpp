/*
 * Starts a background load of a picture and stays in the Loading state until either the texture
 * cache's callback or a lookup by the content's name in LoadUpdate reports it loaded.
 */
#include "framework/core/knContentTexture2D.h"

#include "engine/assets/TextureCache.h"
#include "engine/system/Director.h"

using namespace engine;

knContentTexture2D::knContentTexture2D(std::string fileName, bool persistent, float expectedTime)
    : knContent(std::move(fileName), persistent, expectedTime) {}

knContentTexture2D::knContentTexture2D(std::string name, std::function<std::string()> getFileName, bool persistent,
                                       float expectedTime)
    : knContent(std::move(name), persistent, expectedTime), _get_file_name(std::move(getFileName)) {}

void knContentTexture2D::Load() {
    knContent::Load();
    const std::string file = _get_file_name ? _get_file_name() : GetName();
    // Must follow the base Load, which marks the content loaded, and precede the request, so that
    // the callback's Loaded is not overwritten.
    _state = State::Loading;
    Director::get().getTextures().loadAsync(file, _lifetime.Guard([this](Texture*) { _state = State::Loaded; }));
}

void knContentTexture2D::LoadUpdate(float dt) {
    knContent::LoadUpdate(dt);
    if (Director::get().getTextures().find(GetName()))
        _state = State::Loaded;
}
