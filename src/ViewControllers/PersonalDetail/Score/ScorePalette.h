#pragma once

#include <QColor>

// The fixed colours of the level and points pages, the same in every skin.
namespace ScorePalette {

inline const QColor accent{242, 87, 45};
inline const QColor barFill{23, 132, 253};
inline const QColor line{220, 220, 220};

} // namespace ScorePalette
