#pragma once

#include <string>

/// The developer page of the main save: its hint counter, and a snapshot of it all as JSON.
class SaveDataPage {
public:
    void ImGui();

private:
    std::string _json;
};
