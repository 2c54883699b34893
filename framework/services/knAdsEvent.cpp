/*
 * Gives each ad event a fixed text name.
 */
#include "framework/services/knAdsEvent.h"

const char* EventStr(knAdsEvent event) {
    switch (event) {
    case knAdsEvent::FullscreenAdVisible:
        return "fullscreen_ad_visible";
    case knAdsEvent::ClosedAd:
        return "closed_ad";
    case knAdsEvent::Reward:
        return "reward";
    }
    // Reached only by a value that is none of the enumerators.
    return "??";
}
