#pragma once

#include "engine/scene/Node.h"
#include "game/model/ContrastParams.h"
#include "game/model/RowColState.h"

/// The number beside one row or column: a plate whose colour, and a tick or a cross on it, tell how the line stands.
/// There is a plate for each look, and a new one fades in over the old. A hidden number shows nothing at all.
class GridNumber {
public:
    enum class PosType { AboveColumn = 0, LeftOfRow = 1, RightOfRow = 2 };

    /// As the delay of `UpdateNumber`: the usual one.
    static constexpr float DEFAULT_DELAY = -1;

    static constexpr int MARK_TAG = 13;
    static constexpr int PLATE_TAG = 14;

    /// The look of the numbers made last, as the contrast setting then was.
    static inline const ContrastParams* CP = &ContrastParams::Normal;

    void Init(engine::Node* parent, engine::Vec2 position, PosType posType, int number);
    void Term();

    RowColState GetState() const { return _state; }
    engine::Node* GetNode() const { return _node; }

    /// With `force` the number appears from nothing, even if it shows that state already.
    void UpdateNumber(RowColState state, bool instant, bool force, float delay, float duration);
    void PlayStartAnim(float delay, float duration);

    /// Brings a node to `toScale` and `opacity`, from `fromScale` and nothing, unless it is there already.
    static void FadeInWithScale(engine::Node* node, bool instant, std::uint8_t opacity, float fromScale, float toScale,
                                float delay, float duration);

private:
    static engine::Node* _CreateNbNode(RowColState state, PosType posType);
    static engine::Node* _CreateNumberLabel(int number);

    engine::Node* _GetStateNode(RowColState state) const { return _node->getChildByTag(static_cast<int>(state)); }
    void _FadeInBG(RowColState state, bool instant, float delay, float duration);
    void _HideBG(RowColState state, float delay);
    void _FadeInTickCross(RowColState state, bool instant, float delay, float duration);
    void _FadeInNumberLabel(float delay, float duration);

    engine::Ref<engine::Node> _node;
    engine::Ref<engine::Node> _label;
    RowColState _state = RowColState::Hidden;
};
