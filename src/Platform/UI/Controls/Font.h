#pragma once

#include <QFont>

namespace pf {

// Fonts sized in points as the phone sizes them (one point is one logical pixel here), in the
// application's font family.
class Font
{
public:
    static QFont system(qreal size);
    static QFont boldSystem(qreal size);
    // The same font at another size.
    static QFont withSize(const QFont &font, qreal size);
    static qreal size(const QFont &font);
    // Ascender plus descender plus leading: the height of one line of text.
    static qreal lineHeight(const QFont &font);
};

} // namespace pf
