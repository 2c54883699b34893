#pragma once

/// Where the player stands with one level. A completed level that is being played again is both.
enum class LevelStatus { New = 3, Completed = 4, InProgress = 5, CompletedAndInProgress = 6 };

constexpr bool IsCompleted(LevelStatus status) {
    return status == LevelStatus::Completed || status == LevelStatus::CompletedAndInProgress;
}

constexpr bool IsInProgress(LevelStatus status) {
    return status == LevelStatus::InProgress || status == LevelStatus::CompletedAndInProgress;
}
