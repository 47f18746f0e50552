#pragma once

#include "Platform/UI/IndexPath.h"

#include <QRectF>
#include <QString>

class JurvanClip;
class JurvanSegmentedView;

// The sub-column bar of a column board: hidden for a column without tags, else one item per
// shown tag ("全部内容" first unless the column says otherwise), the first selected and the bar
// scrolled back to its start. A tapped item stands for the shown tag at section + row.
class ColumnTagBar
{
public:
    static constexpr qreal kHeight = 40;

    ColumnTagBar() = delete;

    static void reload(JurvanSegmentedView *bar, const JurvanClip *clip);
    // The tag's id; null for the all-content tag and for a position without a tag.
    static QString tagIdAt(const JurvanClip *clip, const pf::IndexPath &indexPath);
    // The list's frame under the navigation bar and, while it shows, the tag bar.
    static QRectF listFrame(const QRectF &viewBounds, qreal navigationBarHeight, bool tagBarShown);
};
