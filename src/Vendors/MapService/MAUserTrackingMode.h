#pragma once

// Whether the map follows the user's position: not at all, or keeping it in the middle.
enum class MAUserTrackingMode { None = 0, Follow = 1 };
