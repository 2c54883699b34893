#pragma once

/// Where an ad stands in its life cycle.
enum class knAdState {
    Disabled = 0,
    /// Waits a while after a failed operation, then starts over.
    Failure = 1,
    ToInitialize = 2,
    Initializing = 3,
    Initialized = 4,
    LoadingAd = 5,
    LoadedAd = 6,
    /// Waiting to hear that a full-screen ad has come up.
    LaunchedAd = 7,
    ShowingAd = 8,
    ShowedAd = 9,
};
