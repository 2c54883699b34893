#pragma once

/// A screen is landscape or portrait, a square one portrait. Only a layout can be meant for both.
enum class knOrientation { Both = 0, Landscape = 1, Portrait = 2 };
