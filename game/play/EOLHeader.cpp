/*
 * Hangs a banner on the popup's background and drops the letters of a localized text onto it. The
 * text is a series of numbered sprite frames per language, and each frame becomes one child of the
 * banner with its own timed sequence. As the letters are children, they follow the banner when it
 * is scaled and placed again after a change of resolution.
 */
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Director.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/Sounds.h"
#include "game/play/EOL.h"
#include "game/play/UI.h"

using namespace engine;

namespace {

constexpr float BANNER_WIDTH_IN_SCREENS = 1.1f;
constexpr float LETTER_DROPS_FROM_SCALE = 2;
constexpr float LETTER_PULSE_SCALE = 1.2f;

/// Sits on the top edge of its parent, a popup's background. Popups hear of a new screen before other listeners, so the
/// background has its new size by the time the banner asks.
class Banner : public Sprite, public knResolutionChangeListener {
public:
    // `_Place` needs the parent and the size of the sprite frame, so it comes last.
    explicit Banner(Node* background) {
        setName("eol banner");
        setSpriteFrameName("level_completed_banner.png");
        background->addChild(this);
        _Place();
    }

    void OnResolutionChange() override { _Place(); }

private:
    void _Place() {
        // Without a parent there is nothing to measure against, and the banner stays as it is.
        if (Node* background = getParent()) {
            const float width = BANNER_WIDTH_IN_SCREENS * EOL::GetWidthShare() * knGraphics::Get->GetSafeSize().width;
            // The banner inherits the background's scale, which is divided out here. For a target
            // of 1100, a frame 550 wide and a background at scale 0.5, the result is 1100 / 550 /
            // 0.5 = 4, and 550 * 4 * 0.5 is 1100 again.
            setScale(width / getContentSize().width / background->getScale());
            knScenix::PlaceRelative(background, this, TOP_CENTER);
        }
    }
};

} // namespace

void EOL::AttachHeader(knUIPopup* popup) {
    std::vector<SpriteFrame*> frames = _GetTextSpriteFrames(knLoc::GetLanguageAsString(knLoc::Get->GetLanguage()));
    // A language without frames of its own falls back to the English ones.
    if (frames.empty())
        frames = _GetTextSpriteFrames("en");

    auto* banner = make<Banner>(popup->GetBackgroundNode());
    for (int index = 0; index < std::ssize(frames); ++index) {
        Sprite* letter = Sprite::createWithSpriteFrame(frames[index]);
        knScenix::PlaceAtCenter(banner, letter);
        _AnimateLetter(letter, index);
    }
}

void EOL::_AnimateLetter(Node* letter, int index) {
    const auto place = static_cast<float>(index);
    // Builds a new pulse on each call, as the sequence needs two separate ones.
    const auto pulse = [] {
        return UI::CreatePulse(LETTER_PULSE_SCALE, SECONDARY_LETTER_ANIM_DURATION, knTweenType::SineOut);
    };
    TimedAction* dropIn =
        actions::spawn({actions::scaleTo(LETTER_ANIM_DURATION, 1), actions::fadeTo(LETTER_ANIM_DURATION, OPAQUE)});

    // The letter waits unseen and enlarged, or it would show at full size before its turn.
    letter->setOpacity(0);
    letter->setScale(LETTER_DROPS_FROM_SCALE);
    letter->runAction(actions::sequence({
        actions::delay(TEXT_INITIAL_DELAY + place * TEXT_LETTER_DELAY),
        knTween::Tween(dropIn, knTweenType::SineOut),
        actions::call([] { Sounds::Play(SoundType::EndOfLevelLetter); }),
        // A letter that dropped in later waits less, so that the pulses follow each other more closely than the drops.
        actions::delay(TEXT_SECONDARY_DELAY + place * (SECONDARY_TEXT_LETTER_DELAY - TEXT_LETTER_DELAY)),
        pulse(),
        actions::delay(TEXT_THIRD_DELAY),
        pulse(),
    }));
}

std::vector<SpriteFrame*> EOL::_GetTextSpriteFrames(const std::string& languageCode) {
    std::vector<SpriteFrame*> frames;
    // Numbers start at 01 and the first one not found ends the text, so a gap cuts off the frames
    // after it.
    while (SpriteFrame* frame = Director::get().getSpriteFrames().find(
               knFormat("level_completed_text_%s%02zu.png", languageCode.c_str(), frames.size() + 1)))
        frames.push_back(frame);
    return frames;
}
