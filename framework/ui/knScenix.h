#pragma once

#include "engine/system/Color.h"
#include "engine/system/Geometry.h"
#include "framework/ui/knTween.h"
#include "framework/ui/knUIPosition.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Action;
class NineSliceSprite;
class Node;
class Sprite;
class SpriteFrame;
} // namespace engine

class knUILayoutable;

/// What the screens do with nodes again and again: making, measuring, placing, animating, finding and describing them.
namespace knScenix {

/// A node with one of the first two tags adds only its descendants to a recursive box; with the third, nothing at all.
inline constexpr int MENU_TAG = 100;
inline constexpr int NO_OWN_BOX_TAG = 101;
inline constexpr int NO_BOX_TAG = 102;

// Making

/// An empty node with a name.
engine::Node* Node(std::string name);
/// A sprite of speckled colour, for trying layouts out.
engine::Sprite* CreateBlankSprite(int width, int height, engine::Color4B color, engine::Node* parent = nullptr);
/// A sprite that plays a cached animation; null when there is none of that name. A looping one starts at once.
engine::Sprite* CreateSpriteWithAnim(const std::string& name, float startDelay, float endDelay, bool loop, bool remove);
/// The top, middle or bottom band of a nine-slice picture whose stretchable part is `center`, and the band's own
/// stretchable part.
engine::SpriteFrame* _GenSubSpriteFrame(const engine::SpriteFrame* frame, const engine::Rect& center,
                                        knUIPosition slice, engine::Rect& sliceCenter);
engine::NineSliceSprite* GenSubScale9Sprite(const engine::SpriteFrame* frame, const engine::Rect& center,
                                            knUIPosition slice);

// Measuring

/// The node's own box; given a frame, the box of that frame's trimmed picture about the origin of the node's parent.
engine::Rect GetWorldBoundingBox(const engine::Node* node, const engine::SpriteFrame* frame = nullptr);
/// The box of the sprite's picture without its transparent border.
engine::Rect GetWorldBoundingBoxSpriteFrame(const engine::Sprite* sprite);
/// Grows `box` to take in every node of the subtree: in world space, or each in its own parent's space.
void ComputeBoundingBoxRecursively(const engine::Node* node, engine::Rect& box, bool world);
/// The box of the node and its descendants: in world space, and in the space of the node's parent.
engine::Rect ComputeWorldBox(const engine::Node* node);
engine::Rect ComputeBoxInParent(const engine::Node* node);
bool _IgnoredForBBox(const engine::Node* node);
void EnlargeRect(engine::Rect& box, float amount);

// Placing. A child that has no parent yet is added to `parent`.

void SetIdentity(engine::Node* node);
void PlaceAtCenter(engine::Node* parent, engine::Node* child);
/// At fractions of the parent's content size.
void PlaceRelative(engine::Node* parent, engine::Node* child, engine::Vec2 relative);
/// The same, and the developer overlay can move the child while the game runs.
void PlaceRelativeDBG(engine::Node* parent, engine::Node* child, engine::Vec2 relative);
/// Makes the child `scale` times as wide as the parent. A flag takes that node's recursive box for its content size.
void ScaleXRelative(const engine::Node* parent, engine::Node* child, float scale, bool parentBox, bool childBox);
/// Fits a button's content box to its children.
void LayoutAndSizeMenuItem(engine::Node* item);
/// Anchors the two by their facing edges and shifts both, so that the pair is centred where the gap was.
void Center2NodesSideBySide(engine::Node* left, engine::Node* right, float spacing, float anchorY);
/// Leaves the node alone unless its parent is running.
void SafeRemoveFromParent(engine::Node* node);

// Animating

inline constexpr int FOREVER = -1;

/// The nodes no longer pass their opacity on, since it would then count twice.
void SetOpacityRecursive(engine::Node* node, std::uint8_t opacity);
engine::Action* CreateInstantBlinkAction(float hidden, float shown);
/// `first`, a wait, `second`, a wait; `count` times or FOREVER.
engine::Action* CreateLoopAction(engine::TimedAction* first, engine::TimedAction* second, float delay1, float delay2,
                                 knTweenType type, int count = FOREVER);
/// Fades to `opacity2` over `duration1` and back to `opacity1` over `duration2`, for ever.
engine::Action* CreateBlinkAction(knTweenType type, float duration1, float duration2, float delay1, float delay2,
                                  std::uint8_t opacity1, std::uint8_t opacity2, bool recursive);

// Finding

knUILayoutable* ConvertToLayoutable(engine::Node* node);
/// The first node of the subtree that matches, parents before their children.
engine::Node* Enumerate(engine::Node* node, const std::function<bool(engine::Node*)>& predicate);
engine::Node* GetChildByTagRecursively(int tag, const engine::Node* node);
/// The last child, or descendant, whose content box holds the point. The developer tools' own nodes are passed over.
engine::Node* FindChildrenContainingPoint(const engine::Node* node, engine::Vec2 worldPoint, bool namedOnly,
                                          bool recursive, bool visibleOnly);
/// The content box is first scaled about its centre.
bool IsPointInNode(engine::Vec2 worldPoint, const engine::Node* node, float scaleX = 1, float scaleY = 1);
/// Whether `parent` is an ancestor of `child`.
bool IsParentOfChild(const engine::Node* parent, const engine::Node* child);
int NodeDepth(const engine::Node* node);

/// The node's path from the scene, such as "//menu/play". Unnamed nodes on the way are given names.
std::string FQN(engine::Node* node);
engine::Node* GetNodeByFQN(const std::string& path);
engine::Node* GetNodeByNames(engine::Node* node, const std::vector<std::string>& names);
/// "<unnamed000>", "<unnamed001>" and so on.
std::string ComputeRandomName();
void ResetRandomNames();

// Describing

enum class DebugDrawMode { None = 0, Boxes = 1, BoxesAndLayouts = 2 };

inline constexpr int ANY_DEPTH = -1;

std::string ComputeNodeClassName(const engine::Node* node);
std::string GenerateNodeInfos(const engine::Node* node);
std::string GenerateNodeInfosShort(const engine::Node* node);
std::string LogRect(const engine::Rect& box);
/// Logs a subtree, one line a node, and draws its boxes in place of the earlier debug shapes.
void LogHierarchy(engine::Node* node, DebugDrawMode drawMode, bool log, int maxDepth = ANY_DEPTH,
                  int minDepth = ANY_DEPTH, bool includeInvisible = true);

} // namespace knScenix
