#pragma once

/// The game's screens, by the numbers that `knGame::SetGameModeId` takes.
inline constexpr int GAME_MODE_MAIN_MENU = 1;
inline constexpr int GAME_MODE_GAME = 2;
