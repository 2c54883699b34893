#pragma once

#include "engine/scene/ProgressTimer.h"
#include "framework/ui/knUILayoutableNode.h"

#include <functional>
#include <vector>

class knLabel;
class knSwipeStepped;
class knUILayoutableMenu;
class Pack;
class PackSave;

/// The card of one pack, centred on the node's origin: a header that doubles as its progress bar, and a button for each
/// sub-pack. It shows the progress as it was when it was made.
class PackNode : public knUILayoutableNode {
public:
    /// One bar, or a left and a right one that together draw the picture in two colours.
    using Bars = std::vector<engine::ProgressTimer*>;

    static constexpr int NO_MARK = -1;
    static constexpr engine::Color3B HARD_RED{252, 63, 21};

    PackNode(Pack& pack, int markedSubPack, knSwipeStepped* scroller);

    /// `markedSubPack` gets a blinking frame. Given the level grid's scroller, which must live for as long as the tile
    /// is in the scene, a second frame follows its page and a tap turns to a page. Null, after a report, without a
    /// pack.
    static PackNode* create(Pack* pack, int markedSubPack, knSwipeStepped* scroller);

    /// The card and its header, which is a button of `menu`. Unless it is null, `bars` receives the header's bars.
    static engine::Sprite* CreateBGAndHeader(knUILayoutableMenu* menu, engine::Color3B leftColor,
                                             engine::Color3B rightColor, float percent, const std::string& title,
                                             const std::string& iconName, std::function<void()> onTap, Bars* bars);

    /// Of any tile; known once the first has been made.
    static float GetPackHeight();
    static void ForgetPackHeight() { _pack_height = UNKNOWN_HEIGHT; }

    /// Of the card. The node itself has no size.
    engine::Size GetSize() const { return _size; }
    const Bars& GetHeaderBars() const { return _header_bars; }
    const Bars& GetSubPackBars(int subPack) const { return _sub_packs.at(subPack).bars; }
    knLabel* GetProgressLabel(int subPack) const { return _sub_packs.at(subPack).progress_label; }

protected:
    void onFrame(float dt) override;

private:
    struct SubPack {
        engine::Node* button;
        engine::Node* background;
        knLabel* progress_label;
        Bars bars;
    };

    /// How bars show a count. With nothing or everything completed, the left one fills the picture alone.
    struct Progress {
        static constexpr float FULL = 100;

        static Progress Of(int completed, int total);

        engine::Color3B left_color;
        float percent;
    };

    static constexpr float UNKNOWN_HEIGHT = -1;

    static engine::ProgressTimer* _CreateProgressBar(const char* name, const char* picture, engine::Color3B color,
                                                     float percent);
    static void _BlinkSubPackSelection(engine::Sprite* sprite);
    static engine::Sprite* _AddSelectionFrame(engine::Node* background, const char* picture);
    static Bars _AddSubPackBars(engine::Node* background, int completed);

    void _AddCard(knUILayoutableMenu* menu, Pack& pack, const PackSave& save);
    void _AddSubPack(knUILayoutableMenu* menu, Pack& pack, const PackSave& save, int subPack);
    void _AddMarker();
    void _Open(Pack* pack, int subPack);

    static inline float _pack_height = UNKNOWN_HEIGHT;

    engine::Size _size;
    knSwipeStepped* _scroller;
    Bars _header_bars;
    std::vector<SubPack> _sub_packs;

    /// A child of the last button, in whose units the other two are.
    engine::Node* _marker = nullptr;
    float _marker_base_x = 0;
    float _marker_spacing = 0;
};
