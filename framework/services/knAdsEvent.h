#pragma once

/// What the game hears about its ads.
enum class knAdsEvent { FullscreenAdVisible = 0, ClosedAd = 1, Reward = 2 };

const char* EventStr(knAdsEvent event);
