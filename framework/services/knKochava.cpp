/*
 * Forwards each event to the shell at once, as its name followed by the ad kind or level where
 * there is one.
 */
#include "framework/services/knKochava.h"

#include "framework/core/knGame.h"

void knKochava::TutorialComplete() {
    knGame::CallToPlatform(CallName, {"tutorial_complete"});
}

void knKochava::AdView(const std::string& kind) {
    knGame::CallToPlatform(CallName, {"ad_view", kind});
}

void knKochava::LevelComplete(const std::string& level) {
    knGame::CallToPlatform(CallName, {"level_complete", level});
}
