/*
 * Tells apart the kinds of ad that code asks for.
 */
#pragma once

enum class knAdType { Interstitial = 0, Rewarded = 1, Banner = 2 };
