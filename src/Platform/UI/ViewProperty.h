#pragma once

namespace pf {

// The view properties that animation blocks can animate.
enum class ViewProperty { Frame, Bounds, Center, Alpha, Transform, BackgroundColor };

} // namespace pf
