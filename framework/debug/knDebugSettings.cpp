/*
 * Sets up how the overlay looks on this screen and what it remembers between runs.
 * _AddImGuiSettings picks a font scale from the screen's longer side, adds two sections to ImGui's
 * settings, one for the open flags of the pages and one for the log filter, and suggests places
 * for the toolkit's own windows. Only then does it load the settings file, so that the new
 * sections are understood and saved places win over the suggestions.
 */
#include "framework/debug/ImGuiImplKN.h"
#include "framework/debug/knDebug.h"
#include "framework/ui/knGraphics.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <sstream>
#include <string_view>

namespace {

constexpr float TOUCH_PADDING = 4;
constexpr float SECONDS_UNTIL_SAVE = 1;
constexpr std::size_t MAX_FILTER_LENGTH = 63;
constexpr const char* FILTER_KEY = "LogFilter";
constexpr const char* BLANKS = " \t\n\v\f\r";

// Corner and size are for a font scale of 1 and grow with the scale.
struct WindowPlace {
    const char* title;
    engine::Vec2 corner;
    engine::Size size;
};

/// The toolkit opens these itself, at places that suit no upright screen; only a setting can say otherwise.
constexpr WindowPlace TOOLKIT_WINDOWS[] = {{"Debug##Default", {0, 0}, {170, 500}},
                                           {"Dear ImGui Demo", {36, 20}, {550, 680}}};

struct FontScale {
    float above_side;
    float scale;
};

// In ascending order, since the last entry whose side is exceeded wins: a longer side of 2500
// gives 2, one of 3200 gives first 2 and then 3, and one of exactly 2000 changes nothing.
constexpr FontScale FONT_SCALES[] = {{2000, 2}, {3000, 3}};

/// Splits a line of the form "key = value"; the key is empty for any other.
std::pair<std::string, std::istringstream> SplitLine(const char* line) {
    std::istringstream rest(line);
    std::string key;
    // The key ends at the first blank, so "Logs = 1" yields "Logs" and leaves " 1" to be read,
    // while "Logs=1" is taken whole as the key, finds no "=" after it and is dropped.
    if (char equals = 0; !(rest >> key >> equals) || equals != '=')
        key.clear();
    return {key, std::move(rest)};
}

void ReadOpenFlag(ImGuiContext*, ImGuiSettingsHandler*, void* debug, const char* line) {
    auto [page, value] = SplitLine(line);
    // A line without a number leaves the flag as it was; 1 opens the page and any other number
    // closes it.
    if (int flag = 0; !page.empty() && value >> flag)
        static_cast<knDebug*>(debug)->PageOpenFlag(page) = flag == 1;
}

void WriteOpenFlags(ImGuiContext*, ImGuiSettingsHandler* handler, ImGuiTextBuffer* text) {
    knDebug& debug = *static_cast<knDebug*>(handler->UserData);
    text->appendf("[%s][Data]\n", handler->TypeName);
    // The blanks around the "=" are needed, because SplitLine reads these lines back.
    for (const knDebug::CustomDebug& page : debug.GetPages())
        text->appendf("%s = %d\n", page.name.c_str(), debug.PageOpenFlag(page.name));
    text->append("\n");
}

std::string_view SkipBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(BLANKS), text.size()));
}

/// The line begins with the key itself; the blanks around the "=" may be left out, and the filter is one word.
void ReadLogFilter(ImGuiContext*, ImGuiSettingsHandler*, void*, const char* line) {
    std::string_view rest(line);
    if (!rest.starts_with(FILTER_KEY))
        return;
    rest = SkipBlanks(rest.substr(std::string_view(FILTER_KEY).size()));
    if (!rest.starts_with('='))
        return;
    rest = SkipBlanks(rest.substr(1));
    // Without a blank after the word the search gives npos, and the minimum turns that into the
    // length limit.
    const std::string word(rest.substr(0, std::min(rest.find_first_of(BLANKS), MAX_FILTER_LENGTH)));
    if (word.empty())
        return;
    // The size given includes the terminator, so 63 characters fit. The filter matches against
    // what Build parses from the buffer, so the buffer alone would change nothing.
    ImStrncpy(knDebugLogs::_filter.InputBuf, word.c_str(), MAX_FILTER_LENGTH + 1);
    knDebugLogs::_filter.Build();
}

void WriteLogFilter(ImGuiContext*, ImGuiSettingsHandler* handler, ImGuiTextBuffer* text) {
    text->appendf("[%s][Data]\n%s = %s\n", handler->TypeName, FILTER_KEY, knDebugLogs::_filter.InputBuf);
}

// ImGui finds the handler of a section by the hash of its name, and passes what ReadOpenFn returns
// to ReadLineFn for each line; a null there would make it skip the section. The name is kept as a
// pointer and must outlast the ImGui context, as the literals given here do.
void AddSection(const char* name, decltype(ReadOpenFlag)* readLine, decltype(WriteOpenFlags)* write, knDebug* debug) {
    ImGuiSettingsHandler handler;
    handler.TypeName = name;
    handler.TypeHash = ImHashStr(name);
    handler.ReadOpenFn = [](ImGuiContext*, ImGuiSettingsHandler* self, const char*) { return self->UserData; };
    handler.ReadLineFn = readLine;
    handler.WriteAllFn = write;
    handler.UserData = debug;
    ImGui::GetCurrentContext()->SettingsHandlers.push_back(handler);
}

void SuggestWindowPlaces(float fontScale) {
    const engine::Size frame = knGraphics::Get->GetFrameSize();
    for (const auto& [title, corner, size] : TOOLKIT_WINDOWS) {
        // The size is cut where the window would leave the frame. With a scale of 2 the demo
        // window starts at x = 72 and wants a width of 1100; in a frame 1080 wide it gets 1080 -
        // 72 = 1008.
        const engine::Vec2 at = corner * fontScale;
        const std::string section = knFormat("[Window][%s]\nPos=%.0f,%.0f\nSize=%.0f,%.0f\n", title, at.x, at.y,
                                             std::min(size.width * fontScale, frame.width - at.x),
                                             std::min(size.height * fontScale, frame.height - at.y));
        ImGui::LoadIniSettingsFromMemory(section.c_str());
    }
}

} // namespace

void knDebug::_AddImGuiSettings() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniSavingRate = SECONDS_UNTIL_SAVE;
    ImGui::GetStyle().TouchExtraPadding = {TOUCH_PADDING, TOUCH_PADDING};
    const engine::Size screen = knGraphics::Get->GetSafeSize();
    for (const auto& [side, scale] : FONT_SCALES) {
        if (std::max(screen.width, screen.height) > side)
            io.FontGlobalScale = scale;
    }

    AddSection("knDebugCheckboxes", ReadOpenFlag, WriteOpenFlags, this);
    AddSection("knDebugSettings", ReadLogFilter, WriteLogFilter, this);
    // Needs the font scale chosen above, and must come before the loading below, which would
    // otherwise have its window places overwritten.
    SuggestWindowPlaces(io.FontGlobalScale);
    // The backend has read the file already, but at that time nobody knew these two sections.
    ImGui_ImplKN_LoadSettings();
    knLog::Report("Debug", "Imgui Settings: %s, scale:%.2f", ImGui_ImplKN_GetSettingsPath().c_str(),
                  io.FontGlobalScale);
}
