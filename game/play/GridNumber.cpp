/*
 * Builds the plates, marks and label of a line's number and fades between them as the line's state
 * changes. Init gives _node a child for each state in STATES_WITH_NODE, tagged with that state,
 * and puts the label on top; UpdateNumber raises the wanted child and hides the others a little
 * later. A hidden number has only the bare _node, and its null _label is what turns later updates
 * away. The contrast settings in CP are shared by all numbers and set again by each Init.
 */
#include "game/play/GridNumber.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "game/model/Level.h"
#include "game/model/SaveData.h"

#include <array>

using namespace engine;

namespace {

struct Look {
    const char* name;
    const char* plate;
    const char* mark;
};

/// By `RowColState`.
constexpr std::array<Look, 5> LOOKS{{
    {"hidden", "rcn_error.png", nullptr},
    {"toomanyfill", "rcn_error.png", "rcn_cross.png"},
    {"toomanyempty", "rcn_error.png", "rcn_cross.png"},
    {"inprogress", "rcn_normal.png", nullptr},
    {"correct", "rcn_ok.png", "rcn_tick.png"},
}};

/// The states that have a node; a line with too little mercury borrows the node of one with too much.
constexpr std::array STATES_WITH_NODE{RowColState::Complete, RowColState::TooMany, RowColState::Undecided};

/// From the plate's centre, as fractions of its size.
struct Places {
    Vec2 mark;
    Vec2 label;
};

/// By `GridNumber::PosType`.
constexpr std::array<Places, 3> PLACES{{
    {{0.30f, 0.35f}, {0, 0.07f}},
    {{0.25f, 0.30f}, {-0.04f, 0}},
    {{0.35f, 0.30f}, {0.04f, 0}},
}};

constexpr float ROW_PLATE_ANGLE = -90;
// Equal to PLATE_TAG without a clash, since the label is a child of _node and the plates are
// children of the state nodes.
constexpr int LABEL_TAG = 14;
constexpr int IDLE_STATE_Z = 0;
constexpr int SHOWN_STATE_Z = 50;
constexpr int LABEL_Z = 100;

constexpr float USUAL_DELAY = 0.35f;
constexpr float MARK_DELAY = 0.35f;
constexpr float LABEL_DELAY = 0.4f;
constexpr float MARK_LANDS_FROM_SCALE = 2.5f;

void MakeUnseen(Node* node) {
    node->setOpacity(0);
    node->setVisible(false);
}

} // namespace

void GridNumber::Init(Node* parent, Vec2 position, PosType posType, int number) {
    CP = SaveData::Main->high_contrast ? &ContrastParams::High : &ContrastParams::Normal;
    _node = knScenix::Node("gn");
    _node->setPosition(position);
    parent->addChild(_node);
    if (number == Level::HIDDEN_NUMBER)
        return;

    for (const RowColState state : STATES_WITH_NODE)
        _node->addChild(_CreateNbNode(state, posType));

    const Size plateSize = _GetStateNode(RowColState::Complete)->getChildByTag(PLATE_TAG)->getContentSize();
    _label = _CreateNumberLabel(number);
    _label->setPosition(plateSize.at(PLACES[static_cast<std::size_t>(posType)].label + Vec2{0, CP->number_offset}));
    _node->addChild(_label, LABEL_Z, LABEL_TAG);
}

void GridNumber::Term() {
    _node->removeFromParent();
}

Node* GridNumber::_CreateNbNode(RowColState state, PosType posType) {
    if (state == RowColState::Hidden || state == RowColState::TooFew)
        knLog::Error("invalid type");
    const Look& look = LOOKS[static_cast<std::size_t>(state)];
    Node* node = knScenix::Node(look.name);
    node->setTag(static_cast<int>(state));

    Sprite* plate = Sprite::createWithSpriteFrameName(look.plate);
    plate->setName(look.plate);
    plate->setTag(PLATE_TAG);
    plate->setRotation(posType == PosType::AboveColumn ? 0 : ROW_PLATE_ANGLE);
    plate->setFlippedY(posType == PosType::RightOfRow);
    node->addChild(plate);

    // The mark is added beside the plate and not as its child, so the plate's rotation and flip do
    // not turn it.
    if (look.mark) {
        Sprite* mark = Sprite::createWithSpriteFrameName(look.mark);
        mark->setName("tick_cross");
        mark->setTag(MARK_TAG);
        mark->setColor(CP->color);
        mark->setOpacity(CP->mark_opacity);
        mark->setPosition(plate->getContentSize().at(PLACES[static_cast<std::size_t>(posType)].mark));
        node->addChild(mark);
    }
    return node;
}

Node* GridNumber::_CreateNumberLabel(int number) {
    knLabel* label = knLabel::createWithBMFont(knLoc::Get->GetFont(CP->font_index), std::to_string(number));
    label->setScale(CP->number_scale);
    label->setOpacity(CP->number_opacity);
    label->setColor(CP->color);
    return label;
}

void GridNumber::UpdateNumber(RowColState state, bool instant, bool force, float delay, float duration) {
    // An unchanged state is dropped here, so that the update after every change of the grid does
    // not disturb a fade or put off a pending removal.
    if (!_label || state == RowColState::Hidden || (state == _state && !instant && !force))
        return;
    _state = state;
    if (delay < 0)
        delay = USUAL_DELAY;

    if (force) {
        if (instant)
            knLog::Error("can't force fade in with instant");
        // Hiding also puts every state node back to the idle depth. Without that, _FadeInBG would
        // take the current one for shown already and return.
        for (const RowColState other : STATES_WITH_NODE)
            _HideBG(other, 0);
        _FadeInNumberLabel(delay + LABEL_DELAY, duration);
    }

    // The old plate stays beneath the new one until that is opaque, so the background never shows through.
    const RowColState shown = state == RowColState::TooFew ? RowColState::TooMany : state;
    // With the usual delay of 0.35 and a duration of 0.1, the new plate is opaque at 0.45, just
    // when the old one goes. The mark starts at 0.7 and lands at 0.8.
    for (const RowColState other : STATES_WITH_NODE) {
        if (other == shown)
            _FadeInBG(other, instant, delay, duration);
        else
            _HideBG(other, delay + duration);
    }
}

// Replays the state of the last update, so one must have come after Init: until then the state is
// Hidden and nothing is played.
void GridNumber::PlayStartAnim(float delay, float duration) {
    UpdateNumber(_state, false, true, delay, duration);
}

void GridNumber::_FadeInBG(RowColState state, bool instant, float delay, float duration) {
    Node* node = _GetStateNode(state);
    // The depth doubles as the record of which state is shown, so a fade that is running is not
    // begun again. A line that goes from too many to too few stays on the same node and shows no
    // change.
    if (node->getZOrder() == SHOWN_STATE_Z)
        return;
    node->setZOrder(SHOWN_STATE_Z);

    Node* plate = node->getChildByTag(PLATE_TAG);
    // After a quick change there and back, this plate may still be waiting to be hidden.
    plate->stopAllActions();
    plate->setVisible(true);
    if (instant)
        plate->setOpacity(OPAQUE);
    else
        plate->runAction(actions::sequence({actions::delay(delay), actions::fadeTo(duration, OPAQUE)}));
    _FadeInTickCross(state, instant, delay, duration);
}

void GridNumber::_HideBG(RowColState state, float delay) {
    Node* node = _GetStateNode(state);
    node->setZOrder(IDLE_STATE_Z);
    for (Node* picture : node->getChildren()) {
        // A mark that was still waiting to appear loses its action here and does not come up; a
        // half-faded plate keeps its opacity until it is removed.
        picture->stopAllActions();
        if (delay == 0)
            MakeUnseen(picture);
        else if (picture->isVisible())
            picture->runAction(actions::sequence({actions::delay(delay), actions::call([=] { MakeUnseen(picture); })}));
    }
}

void GridNumber::_FadeInTickCross(RowColState state, bool instant, float delay, float duration) {
    // The node of an undecided line has no mark.
    if (Node* mark = _GetStateNode(state)->getChildByTag(MARK_TAG))
        FadeInWithScale(mark, instant, CP->mark_opacity, MARK_LANDS_FROM_SCALE, 1, delay + MARK_DELAY, duration);
}

void GridNumber::_FadeInNumberLabel(float delay, float duration) {
    _label->stopAllActions();
    _label->setOpacity(0);
    _label->runAction(
        actions::sequence({actions::delay(delay), actions::show(), actions::fadeTo(duration, CP->number_opacity)}));
}

void GridNumber::FadeInWithScale(Node* node, bool instant, std::uint8_t opacity, float fromScale, float toScale,
                                 float delay, float duration) {
    // Also a node that is in place already may be waiting to be hidden.
    node->stopAllActions();
    // A node that is in place already is set outright, so a tick whose removal was just called off
    // stays where it is and does not fly in a second time.
    if (instant || (node->isVisible() && node->getScale() == toScale && node->getOpacity() == opacity)) {
        node->setVisible(true);
        node->setScale(toScale);
        node->setOpacity(opacity);
        return;
    }
    node->setScale(fromScale);
    node->setOpacity(0);
    node->runAction(
        actions::sequence({actions::delay(delay), actions::show(),
                           actions::spawn({actions::scaleTo(duration, toScale), actions::fadeTo(duration, opacity)})}));
}
