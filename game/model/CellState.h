#pragma once

/// What a cell holds, in the player's grid or in a solution. The numbers are in the saves.
enum class CellState : int { Unset = 0, Mercury = 1, Empty = 2 };
