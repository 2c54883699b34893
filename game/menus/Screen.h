#pragma once

/// The screens of the main menu.
enum class Screen { None = 0, Home = 1, PackSelection = 2, LevelSelection = 3, Settings = 5 };
