#pragma once

/// What the player sees while a game-mode switch loads or unloads contents.
class knLoadingAnimation {
public:
    virtual ~knLoadingAnimation() = default;

    virtual void FadeIn() = 0;

    /// Called in every frame of loading with the progress, from 0 to 1.
    virtual void Update(float progress) = 0;

    /// Called at the end of every switch, also of one that had nothing to load and so never faded in.
    virtual void FadeOut() = 0;
};
