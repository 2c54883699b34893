#include "framework/core/knContentSpriteFrame.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/system/Director.h"
#include "framework/core/knGenerics.h"

using namespace engine;

void knContentSpriteFrame::Load() {
    knContent::Load();
    _state = State::Loading;
    const std::string picture = knGenerics::Replace(GetName(), ".plist", ".png");
    Director::get().getTextures().loadAsync(picture, _lifetime.Guard([this](Texture*) {
        // Every screen is drawn from the sheet, so a program without it has nothing to show.
        if (Director::get().getSpriteFrames().addSheet(GetName()))
            _state = State::Loaded;
        else
            _GiveUp();
    }));
}
