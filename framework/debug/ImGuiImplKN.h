#pragma once

#include <string>

// The toolkit's platform backend. It feeds the current context the screen's size, the frame time, the keyboard and one
// pointer, which follows the mouse and whichever finger changed last, and it keeps the settings file. A key's number
// in the toolkit is that of its engine::Key.

bool ImGui_ImplKN_Init();
void ImGui_ImplKN_Shutdown();
void ImGui_ImplKN_NewFrame();

std::string ImGui_ImplKN_GetSettingsPath();
void ImGui_ImplKN_LoadSettings();
void ImGui_ImplKN_SaveSettings();
