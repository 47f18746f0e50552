/*
 * Fills the tag bar from a column's shown tags, finds the tag behind a tapped position, and works
 * out the frame left for the list.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnTagBar.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRules.h"

void ColumnTagBar::reload(JurvanSegmentedView *bar, const JurvanClip *clip)
{
    if (!bar)
        return;
    const bool hasTags = clip && clip->tags && !clip->tags->isEmpty();
    bar->setHidden(!hasTags);
    // The items of the previous column stay in the bar while it is hidden.
    if (!hasTags)
        return;
    bar->setItems(FeedScreenRules::tagItems(*clip));
    bar->selectItemAtIndexPath(pf::IndexPath(0, 0));
    bar->scrollRectToVisible(QRectF(QPointF(), bar->bounds().size()), false);
}

QString ColumnTagBar::tagIdAt(const JurvanClip *clip, const pf::IndexPath &indexPath)
{
    const auto tag = FeedScreenRules::tagAt(clip, indexPath.section() + indexPath.row());
    return tag ? tag->tagId : QString();
}

QRectF ColumnTagBar::listFrame(const QRectF &viewBounds, qreal navigationBarHeight, bool tagBarShown)
{
    // With a 64-point navigation bar and the tag bar shown, top is 104, and a 600-point view
    // leaves the list 496.
    const qreal top = navigationBarHeight + (tagBarShown ? kHeight : 0);
    return QRectF(0, top, viewBounds.width(), viewBounds.height() - top);
}
