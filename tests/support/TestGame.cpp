/*
 * Keeps a record of the UI messages on their way to the base class, whose answer is returned
 * unchanged.
 */
#include "tests/support/TestGame.h"

knGame::Texts TestGame::TakeUITexts() {
    Texts texts;
    // The exchange empties the record, textless messages included, so the next call starts afresh.
    for (UIMessage& message : std::exchange(ui_messages, {})) {
        if (!message.text.empty())
            texts.push_back(std::move(message.text));
    }
    return texts;
}

knGameMode* TestGame::CreateGameMode(int id) {
    return id >= FIRST_MODE ? engine::make<TestGameMode>() : nullptr;
}

bool TestGame::UICallback(const std::string& message, knUIType type) {
    ui_messages.push_back({message, type});
    return knGame::UICallback(message, type);
}
