/*
 * Decides when a level's grid calls for the zoom help, and builds that popup with its animated
 * finger and pinch pictures. A level start hands the grid's longer side to a test that both
 * answers and records: it changes the shared ZoomPopupData, so asking again about the same size
 * can give another answer. Only after a yes is the popup built and opened; building it does not
 * touch the records.
 */
#include "game/play/ZoomPopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/Level.h"
#include "game/model/ZoomPopupData.h"
#include "game/play/GMGame.h"

using namespace engine;

namespace {

constexpr int MIN_LARGE_SIZE = 9;
constexpr float PICTURES_HEIGHT_IN_LINES = 2.5f;

// In sizes of the finger's picture.
constexpr Vec2 FINGER_PLACE{-0.9f, 0.3f};
constexpr Vec2 PINCH_PLACE{0.9f, 0.3f};
constexpr Vec2 FINGER_BOB{0, -0.15f};
constexpr Vec2 FINGER_SWEEP{-0.45f, 0};

constexpr float FINGER_BOB_TIME = 0.49f;
constexpr float FINGER_SWEEP_TIME = 0.7f;
constexpr float PINCH_FRAME_TIME = 0.4f;

Action* CreateToAndFro(float duration, Vec2 distance) {
    return knScenix::CreateLoopAction(actions::moveBy(duration, distance), actions::moveBy(duration, -distance), 0, 0,
                                      knTweenType::SineInOut);
}

Node* CreatePictures() {
    Node* pictures = knScenix::Node("zoom");
    Sprite* finger = Sprite::createWithSpriteFrameName("swipe.png");
    const Size size = finger->getContentSize();
    finger->setPosition(size.at(FINGER_PLACE));
    finger->runAction(CreateToAndFro(FINGER_BOB_TIME, size.at(FINGER_BOB)));
    // Both moves are relative and run on one sprite at once, so the path is their sum. With 0.49
    // against 0.7 seconds they drift out of step, and the finger does not just retrace one line.
    finger->runAction(CreateToAndFro(FINGER_SWEEP_TIME, size.at(FINGER_SWEEP)));
    pictures->addChild(finger);

    const auto addPinch = [&](const char* frame, TimedAction* first, TimedAction* second) {
        Sprite* hand = Sprite::createWithSpriteFrameName(frame);
        hand->setPosition(size.at(PINCH_PLACE));
        hand->runAction(actions::repeatForever(
            actions::sequence({first, actions::delay(PINCH_FRAME_TIME), second, actions::delay(PINCH_FRAME_TIME)})));
        pictures->addChild(hand);
    };
    // Both hands stand in one place and switch every 0.4 seconds in opposite phase, so one picture
    // shows at a time.
    addPinch("pinch1.png", actions::show(), actions::hide());
    addPinch("pinch2.png", actions::hide(), actions::show());
    return pictures;
}

} // namespace

void ZoomPopup::LevelStarted(const Level* level) {
    // The longer side counts, so a 6x12 grid and a 12x12 one are both size 12.
    if (_MustShowPopupAtStart(std::max(level->w, level->h)))
        Popup(true)->Open();
}

bool ZoomPopup::_MustShowPopupAtStart(int size) {
    if (size < MIN_LARGE_SIZE || std::ranges::count(_data->sizes_played, size) > 0)
        return false;
    // The size is recorded even when the popup is then held back: if 9 opens it and 12 follows in
    // the same run, 12 is stored too and does not open it later.
    _data->sizes_played.push_back(size);
    return !std::exchange(_data->shown_this_run, true);
}

knUIPopup* ZoomPopup::Popup(bool withButton) {
    knUIPopup* popup = knUIPopup::Create("zoom");
    popup->params.text = knLoc::Get->GetText("zoom");
    popup->params.additional_node = CreatePictures();
    popup->params.additional_node_height = PICTURES_HEIGHT_IN_LINES;
    popup->params.buttons = withButton ? knUIPopupButtons::Ok : knUIPopupButtons::None;
    popup->params.fullscreen_bg = withButton;
    popup->params.position = withButton ? knUIPosition::Middle : knUIPosition::Bottom;
    return popup;
}

bool ZoomPopup::UICallback(const std::string& action) const {
    if (action != "ok")
        return false;
    GMGame::AddUIEvent("zoom_ok");
    return true;
}
