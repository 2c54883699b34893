/*
 * Engine events are noted in a Backend or written straight into the toolkit's ImGuiIO as they
 * arrive, and NewFrame completes the input just before the toolkit starts a frame. The Backend
 * hangs on the context's BackendPlatformUserData, so Init, NewFrame and Shutdown all need the
 * right context to be current. Settings pass through memory: Init loads them, and NewFrame saves
 * them when the toolkit has asked for it.
 */
#include "framework/debug/ImGuiImplKN.h"

#include "engine/input/EventDispatcher.h"
#include "engine/system/Director.h"
#include "engine/system/Files.h"
#include "engine/system/View.h"
#include "framework/core/knLog.h"
#include "framework/debug/ImFileHooks.h"

#include <imgui.h>

#include <optional>

using namespace engine;

namespace {

constexpr int TOUCH_PRIORITY = -1;
constexpr float FALLBACK_FRAME_TIME = 1.0f / 60;
// The toolkit's own sign for a mouse that is nowhere, so that no window counts as hovered.
constexpr Vec2 NO_POINTER{-FLT_MAX, -FLT_MAX};

// These are the keys that the toolkit looks up by meaning. The table only tells it which entry of
// KeysDown to read; PassKey fills the entries.
constexpr std::pair<ImGuiKey, Key> KEY_MAP[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Back},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

// What the listeners leave for the next frame. The pointer is empty after a lost touch, until the
// mouse or another touch sets it again.
struct Backend {
    /// In design units, y down.
    std::optional<Vec2> pointer = Vec2{};
    bool pressed = false;
    std::vector<Subscription> listeners;
    /// The settings file could not be read: it may hold everything that the defaults would replace, so it is left as
    /// it is until a read succeeds.
    bool settings_unread = false;
};

// The engine's key number is the index into KeysDown, so it has to lie within that array. The
// modifiers are worked out anew from the stored states at each event: letting go of one Shift
// while the other is held leaves KeyShift set.
void PassKey(ImGuiIO& io, Key key, bool pressed) {
    const auto down = [&](Key which) -> bool& { return io.KeysDown[static_cast<int>(which)]; };
    down(key) = pressed;
    io.KeyShift = down(Key::LeftShift) || down(Key::RightShift);
    io.KeyCtrl = down(Key::Control);
    io.KeyAlt = down(Key::Alt);
}

void Listen(Backend& backend, ImGuiIO& io) {
    // A released touch leaves the pointer where it was, so that spot stays hovered, while a lost
    // one takes the pointer away altogether.
    const auto follow = [&backend](bool pressed) {
        return [&backend, pressed](const Touch& touch) {
            backend.pointer = touch.location_in_view;
            backend.pressed = pressed;
        };
    };
    const auto lose = [&backend](const Touch&) {
        backend.pointer.reset();
        backend.pressed = false;
    };
    const auto turnWheel = [&io](Vec2 notches) {
        // Added up, not set, as several turns can come between two frames. The toolkit clears both
        // sums at the end of its frame.
        io.MouseWheelH -= notches.x;
        io.MouseWheel += notches.y;
    };

    const auto passKey = [&io](Key key, bool pressed) { PassKey(io, key, pressed); };
    const auto passText = [&io](const std::string& text) { io.AddInputCharactersUTF8(text.c_str()); };
    // While a text field is being typed into, Escape leaves the field and F12 is only a key: the game sees neither.
    const auto typing = [&io] { return io.WantTextInput; };

    EventDispatcher& events = Director::get().getEvents();
    // The lambdas refer to the Backend and to the context's ImGuiIO and must not be called once
    // either is gone, so the subscriptions are kept in the Backend and share its life.
    backend.listeners = {
        events.addTouchListener({follow(true), follow(true), follow(false), lose}, TOUCH_PRIORITY),
        events.addMouseMoveListener([&backend](Vec2 location) { backend.pointer = location; }),
        events.addWheelListener(turnWheel),
        events.addKeyListener(passKey),
        events.addTextListener(passText),
        events.addKeyboardCapture({typing, passKey, passText}),
    };
}

} // namespace

bool ImGui_ImplKN_Init() {
    ImGuiIO& io = ImGui::GetIO();
    // Without file names the toolkit touches no file itself, and asks when its settings want saving.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "kn";
    for (const auto& [toolkitKey, key] : KEY_MAP)
        io.KeyMap[toolkitKey] = static_cast<int>(key);

    // On the heap because the listeners keep its address. After the release below, Shutdown is
    // what deletes it.
    auto backend = std::make_unique<Backend>();
    Listen(*backend, io);
    io.BackendPlatformUserData = backend.release();
    // Comes after the Backend is attached, since a failed read is noted there.
    ImGui_ImplKN_LoadSettings();
    return true;
}

void ImGui_ImplKN_Shutdown() {
    void*& data = ImGui::GetIO().BackendPlatformUserData;
    // The context's pointer is cleared before the Backend is deleted, and a second call finds null
    // and does nothing.
    const std::unique_ptr<Backend> ended(static_cast<Backend*>(std::exchange(data, nullptr)));
}

void ImGui_ImplKN_NewFrame() {
    ImGuiIO& io = ImGui::GetIO();
    const Backend& backend = *static_cast<const Backend*>(io.BackendPlatformUserData);
    const View& view = *Director::get().getView();
    const float dt = Director::get().getDeltaTime();
    // From design units to frame pixels, the unit of DisplaySize.
    const Vec2 pointer = backend.pointer ? view.designToFrame(*backend.pointer) : NO_POINTER;

    io.DisplaySize = {view.getFrameSize().width, view.getFrameSize().height};
    // The toolkit asserts that the time step is above zero, which a frame without elapsed time
    // would break.
    io.DeltaTime = dt > 0 ? dt : FALLBACK_FRAME_TIME;
    io.MouseDown[ImGuiMouseButton_Left] = backend.pressed;
    io.MousePos = {pointer.x, pointer.y};
    if (io.WantSaveIniSettings)
        ImGui_ImplKN_SaveSettings();
}

std::string ImGui_ImplKN_GetSettingsPath() {
    return files::getWritablePath() + "imgui.ini";
}

void ImGui_ImplKN_LoadSettings() {
    const std::string path = ImGui_ImplKN_GetSettingsPath();
    std::string why;
    const std::optional<std::string> text = ImFileHooks::ReadText(path, &why);
    if (text)
        ImGui::LoadIniSettingsFromMemory(text->c_str());
    else if (!why.empty())
        knLog::Error("cannot read the overlay's settings %s: %s", path.c_str(), why.c_str());
    // A missing file leaves `why` empty, so it clears the flag as well: there is nothing to
    // protect, and saving may create the file.
    if (auto* backend = static_cast<Backend*>(ImGui::GetIO().BackendPlatformUserData))
        backend->settings_unread = !why.empty();
}

void ImGui_ImplKN_SaveSettings() {
    const auto* backend = static_cast<const Backend*>(ImGui::GetIO().BackendPlatformUserData);
    if (backend && backend->settings_unread) {
        // The request is dropped, or the flag would bring NewFrame back here in every frame.
        ImGui::GetIO().WantSaveIniSettings = false;
        return;
    }
    // Written beside the old settings before taking their place, so that a full disk costs only the latest change,
    // which the next change tries again.
    const std::string path = ImGui_ImplKN_GetSettingsPath();
    const std::string fresh = path + ".new";
    const std::string_view text = ImGui::SaveIniSettingsToMemory();
    std::string why;
    const bool written = files::write(fresh, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &why);
    // A failed write skips the rename and is handled as a failed move, so the old settings stay
    // untouched and `why` holds the reason of the step that failed.
    switch (written ? files::rename(fresh, path, &why) : files::Move::Failed) {
    case files::Move::Done:
        break;
    case files::Move::Failed:
        // Settings that can't take the old ones' place are of no use beside them.
        if (written)
            files::remove(fresh);
        knLog::Error("cannot write the overlay's settings %s: %s", path.c_str(), why.c_str());
        break;
    case files::Move::Unflushed:
        knLog::Error("the overlay's settings are in %s, but %s", path.c_str(), why.c_str());
        break;
    }
    // With no IniFilename the toolkit leaves clearing this to its user. It is cleared after a
    // failure too, so a lasting fault is logged once per request and not in every frame.
    ImGui::GetIO().WantSaveIniSettings = false;
}
