/*
 * Finds widgets through Dear ImGui's internal state and works them through the engine's events,
 * stepping the application so that the toolkit sees each one. The world's y points up and the
 * toolkit's down, so FlipY stands between them both ways. The boxes found are the world's, and
 * their centres can go straight to Click or Drag.
 */
#include "tests/support/OverlayDriver.h"

#include "engine/input/EventDispatcher.h"
#include "engine/system/View.h"
#include "framework/debug/QXIMGUI.h"
#include "framework/debug/knDebug.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

using namespace engine;

namespace {

/// The toolkit takes two clicks on one spot within 0.3 s for a double click.
constexpr float SECONDS_BETWEEN_CLICKS = 0.35f;

const View& GetView() {
    return *Director::get().getView();
}

EventDispatcher& GetEvents() {
    return Director::get().getEvents();
}

// It is its own inverse: at a design height of 720, y 100 becomes 620 and 620 becomes 100.
Vec2 FlipY(Vec2 point) {
    return {point.x, GetView().getDesignSize().height - point.y};
}

Rect ToWorld(const ImRect& box) {
    // The toolkit's Max.y is the bottom edge, so once flipped it belongs to the lower corner.
    return Rect::fromCorners(FlipY(GetView().frameToDesign({box.Min.x, box.Max.y})),
                             FlipY(GetView().frameToDesign({box.Max.x, box.Min.y})));
}

ImGuiWindow* FindWindow(const std::string& name) {
    // The name of a child window ends in an underscore and a number.
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        // The toolkit keeps windows that are no longer drawn in this list, so the name alone is
        // not enough.
        if (window->Active && (window->Name == name || std::string_view(window->Name).starts_with(name + '_')))
            return window;
    }
    ADD_FAILURE() << "the overlay has no window " << name;
    return nullptr;
}

} // namespace

Rect OverlayDriver::Locate(const std::string& windowName, const std::string& label, std::optional<int> component) {
    ImGuiWindow* window = FindWindow(windowName);
    if (!window)
        return {};
    // The toolkit makes a widget's ID by hashing its label with the window's ID as the seed, and a
    // field's by hashing its index on top. A widget drawn within a pushed ID has another seed and
    // is not found this way.
    ImGuiID id = ImHashStr(label.c_str(), 0, window->ID);
    if (component)
        id = ImHashData(&*component, sizeof(int), id);

    // The toolkit keeps no list of its widgets, but it does note the box of the one with the keyboard focus.
    ImGui::FocusWindow(window);
    // The box is set empty here and filled when the next frame draws a widget with this ID, so a
    // box still empty means that there is none.
    ImGui::SetNavID(id, ImGuiNavLayer_Main, 0, {});
    _app->Advance();
    const ImRect box = window->NavRectRel[ImGuiNavLayer_Main];
    EXPECT_GT(box.GetWidth(), 0) << windowName << " has no widget " << label;
    return ToWorld(ImGui::WindowRectRelToAbs(window, box));
}

Rect OverlayDriver::GetWindowBox(const std::string& windowName) {
    const ImGuiWindow* window = FindWindow(windowName);
    return window ? ToWorld(window->Rect()) : Rect::ZERO;
}

void OverlayDriver::Hover(Vec2 point) {
    GetEvents().mouseMoved(GetView().designToFrame(FlipY(point)));
    _app->Advance(2);
}

void OverlayDriver::Click(Vec2 point) {
    // The pointer arrives before the press, so that the widget is already hovered when the button
    // goes down.
    Hover(point);
    _app->Tap(point);
    _app->AdvanceSeconds(SECONDS_BETWEEN_CLICKS);
}

void OverlayDriver::Drag(Vec2 from, Vec2 by) {
    Hover(from);
    _app->Drag(from, from + by);
    _app->AdvanceSeconds(SECONDS_BETWEEN_CLICKS);
}

void OverlayDriver::TurnWheel(float notches) {
    GetEvents().wheelTurned({0, notches});
    _app->Advance();
}

void OverlayDriver::SetKey(Key key, bool down) {
    GetEvents().keyChanged(key, down);
    _app->Advance(2);
}

void OverlayDriver::PressKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void OverlayDriver::Type(const std::string& text) {
    GetEvents().textTyped(text);
    _app->Advance();
}

std::string OverlayDriver::Read(const std::function<void()>& draw) {
    constexpr const char* READER = "reader";
    std::string text;
    QXIMGUI::getInstance()->addImGUI(READER, [&] {
        ImGui::SetNextWindowPos({});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin(READER, nullptr,
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs |
                         ImGuiWindowFlags_NoFocusOnAppearing);
        ImGui::LogToBuffer(0);
        draw();
        // Must come before End, which finishes the log and empties its buffer.
        text = ImGui::GetCurrentContext()->LogBuffer.c_str();
        ImGui::End();
    });
    _app->Advance();
    // The function refers to this call's locals, so it has to be removed before they go.
    QXIMGUI::getInstance()->removeImGUI(READER);
    _app->Advance();
    return text;
}

std::string OverlayDriver::ReadPage(const std::string& page) {
    const auto& pages = knDebug::Get->GetPages();
    const auto found = std::ranges::find(pages, page, &knDebug::CustomDebug::name);
    EXPECT_NE(found, pages.end()) << "there is no page " << page;
    // A failed EXPECT_NE does not return, so the end must not be dereferenced here.
    return found != pages.end() ? Read(found->draw) : std::string();
}
