#pragma once

#include "engine/system/Color.h"
#include "engine/system/Geometry.h"
#include "engine/system/Ref.h"
#include "engine/system/Subscription.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/debug/knDebugLogs.h"
#include "framework/debug/knNodesNavigator.h"

#include <functional>
#include <map>

namespace engine {
class DrawNode;
class Node;
} // namespace engine

class knDebugVars;

/// The hub of the developer tools: the log store, the overlay with the register of its pages, and a layer above the
/// game for debug shapes. F12 opens and closes the overlay.
class knDebug : public knManager, public knSingleton<knDebug> {
public:
    /// What a page's window measures until the developer resizes it, at a font scale of 1.
    static constexpr engine::Size DEFAULT_PAGE_SIZE{460, 240};

    /// A page of the overlay. A windowed page is drawn inside a window of its own; any other opens its own windows.
    struct CustomDebug {
        std::string name;
        std::string group;
        std::function<void()> draw;
        bool windowed = true;
        engine::Size first_size = DEFAULT_PAGE_SIZE;
    };

    /// The counts of a walk over a node tree. A node is visible only when all its ancestors are.
    struct NodesInfo {
        int total_nodes = 0;
        int total_sprites = 0;
        int visible_nodes = 0;
        int transparent_nodes = 0;
        int visible_sprites = 0;

        void Compute(const engine::Node* node, bool parentVisible);
        void ImGui() const;
    };

    /// The names of the two nodes that the tools add to the scene.
    static constexpr const char* OVERLAY_NODE_NAME = "ImGuiLayer";
    static constexpr const char* DRAW_NODE_NAME = "knDebug::_debug_draw";

    static inline bool OFFICIAL_DEBUG = false;

    knDebug() : knSingleton(this, "already exising knDebug") {}

    /// Registers the library's pages.
    void Install() override;
    /// Closes the overlay.
    void Uninstall() override;

    void ToggleImGui();
    static bool IsOverlayOpen();

    /// Stores a line, cut to 2044 bytes. To write to the engine log as well, report through knLog.
    [[gnu::format(printf, 3, 4)]] void Log(const std::string& category, const char* format, ...);
    knDebugLogs& GetLogStore() { return _logs; }
    /// Made on first use, and kept until the program ends.
    static knDebugVars& GetVars();
    knNodesNavigator& GetNavigator() { return _navigator; }

    /// The name is a key of the overlay's settings file, and so holds no space.
    void AddDebug(std::string name, std::function<void()> draw, std::string group, bool windowed,
                  engine::Size firstSize = DEFAULT_PAGE_SIZE);

    /// Removes every page of that name. Whether it was open is remembered.
    void RemoveDebug(const std::string& name);

    /// By group, then by name.
    const std::vector<CustomDebug>& GetPages() const { return _pages; }

    /// Whether the pages of that name are open; at first they are not.
    bool& PageOpenFlag(const std::string& name) { return _page_open[name]; }

    /// With any names, the overlay shows those pages and nothing else; a single one fills its main window.
    void SetPageFilter(std::vector<std::string> names) { _page_filter = std::move(names); }

    // Shapes, in the scene's coordinates. They stay until they are cleared.
    void DrawPoint(engine::Vec2 position, engine::Color4F colour);
    void DrawCircle(engine::Vec2 centre, engine::Color4F colour, float radius, int segments);
    void DrawLine(engine::Vec2 from, engine::Vec2 to, engine::Color4F colour);
    void DrawLines(const std::vector<engine::Vec2>& points, engine::Color4F colour, bool closed);
    void DrawPolygon(const std::vector<engine::Vec2>& points, engine::Color4F colour);
    void DrawArrow(engine::Vec2 from, engine::Vec2 to, engine::Color4F colour, float width);
    void DrawRect(const engine::Rect& rect, engine::Color4F outline, engine::Color4F fill);
    void ClearDebugShapes();

    static std::string ScreenshotPathAndFile(int index, const std::string& directory);

    /// Draws a dimmed "(?)" that shows the text while it is hovered.
    static void ImGuiTooltip(const std::string& text);
    /// Shows the text, wrapped, while the last item is hovered.
    static void ImGuiItemTooltip(const std::string& text);

private:
    engine::DrawNode& _DrawLayer();

    void _AddLibraryPages();
    static void _ShowPerformance();

    void _CloseOverlay();
    void _AddImGuiSettings();
    void _ShowMainWindow();
    void _ShowPageList();
    void _ShowInWindow(const CustomDebug& page, int index);
    bool _FilteredIn(const CustomDebug& page) const;

    // First, so that the other members can still report while they are destroyed.
    knDebugLogs _logs;
    std::vector<CustomDebug> _pages;
    std::map<std::string, bool> _page_open;
    engine::Ref<engine::DrawNode> _draw_layer;
    knNodesNavigator _navigator;
    std::vector<std::string> _page_filter;
    engine::Subscription _toggle_key;
};
