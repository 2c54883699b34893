/*
 * Each layer makes a toolkit context of its own in init, and makes it current again before
 * drawing, saving or destroying it. Visiting only queues a command; the toolkit's whole frame,
 * from input to drawing, runs in onDraw when the renderer reaches that command. To outlast scenes,
 * the kept layer is found by its name, taken off before a scene change and added to the new scene
 * afterwards.
 */
#include "framework/debug/ImGuiLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/system/Director.h"
#include "engine/system/Scheduler.h"
#include "framework/debug/ImGuiImplKN.h"
#include "framework/debug/QXIMGUI.h"

#include <imgui.h>

using namespace engine;

// The division drops the last two digits, so 18600 to 18699 pass.
static_assert(IMGUI_VERSION_NUM / 100 == 186, "the overlay is written for Dear ImGui 1.86");

namespace {

constexpr const char* KEPT_LAYER_NAME = "ImGUILayer";

void PutOnRunningScene(ImGuiLayer* layer) {
    layer->setName(KEPT_LAYER_NAME);
    if (Node* scene = Director::get().getScene())
        scene->addChild(layer, ImGuiLayer::TOPMOST_Z_ORDER);
}

Node* FindKeptLayer() {
    const Node* scene = Director::get().getScene();
    return scene ? scene->getChildByName(KEPT_LAYER_NAME) : nullptr;
}

} // namespace

ImGuiLayer::~ImGuiLayer() {
    if (!_context)
        return;
    // The pool or the inspector can keep a closed layer until its successor is at work.
    ImGuiContext* successor = ImGui::GetCurrentContext() != _context ? ImGui::GetCurrentContext() : nullptr;
    // Shutdown works on the current context, so this one is made current for its own end.
    // Afterwards the successor is current again, or none if this context was the current one.
    ImGui::SetCurrentContext(_context);
    ImGui_ImplKN_Shutdown();
    ImGui::DestroyContext(_context);
    ImGui::SetCurrentContext(successor);
}

ImGuiLayer* ImGuiLayer::create() {
    ImGuiLayer* layer = make<ImGuiLayer>();
    return layer->init() ? layer : nullptr;
}

void ImGuiLayer::createAndKeepOnTop() {
    Director& director = Director::get();
    // The scene and the layer are looked up when the task runs, as both may have changed since it
    // was posted.
    director.getScheduler().post([] {
        if (Director::get().getScene() && !FindKeptLayer())
            PutOnRunningScene(create());
    });

    // Shared by the two handlers. The Ref keeps the layer alive while it has no parent between the
    // two events.
    const auto detached = std::make_shared<Ref<ImGuiLayer>>();
    const auto detach = [detached] {
        *detached = dynamic_cast<ImGuiLayer*>(FindKeptLayer());
        if (*detached)
            (*detached)->removeFromParent();
    };
    const auto attach = [detached] {
        // The exchange empties the shared Ref, so a scene change that detached nothing also
        // attaches nothing.
        if (const Ref<ImGuiLayer> layer = std::exchange(*detached, nullptr))
            PutOnRunningScene(layer);
    };
    // Static, so that the subscriptions outlast this call. Another call replaces them instead of
    // adding a second pair.
    static std::vector<Subscription> listeners;
    listeners = {director.getEvents().addCustomListener(Director::EVENT_BEFORE_SCENE_CHANGE, detach),
                 director.getEvents().addCustomListener(Director::EVENT_AFTER_SCENE_CHANGE, attach)};
}

bool ImGuiLayer::init() {
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGui::StyleColorsDark();
    _renderer.Init();
    ImGui_ImplKN_Init();
    // Only registers the font; its texture is made in the renderer's first NewFrame.
    ImGui::GetIO().Fonts->AddFontDefault();
    setTouchEnabled(true);
    return true;
}

void ImGuiLayer::visit(Renderer& renderer, const DrawState& inherited) {
    Node::visit(renderer, inherited);
    // The command holds a Ref, so the layer survives until it is drawn even if it leaves the scene
    // before that.
    renderer.addCommand([layer = Ref(this)] { layer->onDraw(); });
}

void ImGuiLayer::onDraw() {
    ImGui::SetCurrentContext(_context);
    // Both backends go before ImGui::NewFrame, which needs the screen size, the time step and a
    // built font atlas.
    ImGui_ImplKN_NewFrame();
    _renderer.NewFrame();
    ImGui::NewFrame();
    QXIMGUI::getInstance()->updateImGUI();
    // Asked once the callbacks have declared their windows, and kept for onTouchBegan. The flags
    // let a window count as hovered even when a popup or a held item would block it.
    _pointer_over_window =
        ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow | ImGuiHoveredFlags_AllowWhenBlockedByPopup |
                               ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    ImGui::Render();
    _renderer.Render(*ImGui::GetDrawData());
}

void ImGuiLayer::onExit() {
    ImGui::SetCurrentContext(_context);
    ImGui_ImplKN_SaveSettings();
    Node::onExit();
}

TouchClaim ImGuiLayer::onTouchBegan(const Touch&) {
    return _pointer_over_window ? TouchClaim::Exclusive : TouchClaim::None;
}
