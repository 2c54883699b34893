#pragma once

#include "engine/scene/Node.h"
#include "framework/debug/ImGuiRenderer.h"

#include <limits>

struct ImGuiContext;

/// The developer overlay's place in the scene. It owns the toolkit's context, and runs one frame of the toolkit, with
/// every window that QXIMGUI knows, on top of what was drawn before it.
///
/// It takes a new touch from the game when the pointer was over one of its windows in the last frame. A mouse has
/// hovered there before it clicks; for a finger that is the place where the previous one lifted.
class ImGuiLayer : public engine::Node {
public:
    static constexpr int TOPMOST_Z_ORDER = std::numeric_limits<int>::max();

    ~ImGuiLayer() override;

    static ImGuiLayer* create();

    /// Adds a layer to the running scene in the next frame, and moves it on to every later scene.
    static void createAndKeepOnTop();

    bool init();
    void visit(engine::Renderer& renderer, const engine::DrawState& inherited) override;
    void onDraw();

protected:
    /// Writes the settings file.
    void onExit() override;
    engine::TouchClaim onTouchBegan(const engine::Touch& touch) override;

private:
    ImGuiContext* _context = nullptr;
    ImGuiRenderer _renderer;
    bool _pointer_over_window = false;
};
