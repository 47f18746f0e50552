/*
 * Places share targets in pages as wide as the view, laid side by side. The constructor sets the
 * item size, insets and gaps; the gap methods map them to rows and columns for the scroll
 * direction, and the counting methods derive from them how many cells a page holds. prepareLayout
 * reads these values and hands the finished frames and content size to the base class.
 */
#include "ViewControllers/Shared/Share/ShareActionViewGridViewLayout.h"

#include "Platform/UI/CollectionView.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

ShareActionViewGridViewLayout::ShareActionViewGridViewLayout()
{
    setItemSize(QSizeF(kItemWidth, kItemHeight));
    setScrollDirection(ScrollDirection::Horizontal);
    setSectionInset(QMarginsF(kSideInset, 0, kSideInset, 0));
    // While scrolling sideways this is the gap between rows, and the line spacing below is the gap
    // between columns, so a cell steps 75 across and 87 down.
    setMinimumInteritemSpacing(19);
    setMinimumLineSpacing(25);
}

qreal ShareActionViewGridViewLayout::gapBetweenRows() const
{
    return scrollDirection() == ScrollDirection::Horizontal ? minimumInteritemSpacing() : minimumLineSpacing();
}

qreal ShareActionViewGridViewLayout::gapBetweenColumns() const
{
    return scrollDirection() == ScrollDirection::Horizontal ? minimumLineSpacing() : minimumInteritemSpacing();
}

int ShareActionViewGridViewLayout::numberOfColumns(qreal width) const
{
    const qreal inner = width - sectionInset().left() - sectionInset().right();
    // Rounding makes up for the last column needing no gap after it: a width of 320 leaves 275
    // inside the insets, 275 / 75 is 3.67, and four columns take exactly 275. The minimum of one
    // keeps prepareLayout from dividing by zero.
    return std::max(1, int(std::round(inner / itemPaddingWidth())));
}

int ShareActionViewGridViewLayout::numberOfRows(qreal height) const
{
    const qreal inner = height - sectionInset().top() - sectionInset().bottom();
    return std::max(1, int(std::round(inner / itemPaddingHeight())));
}

void ShareActionViewGridViewLayout::prepareLayout()
{
    pf::CollectionView *view = collectionView();
    const QSizeF viewSize = view->bounds().size();
    const int columns = numberOfColumns(viewSize.width());
    const int rows = numberOfRows(viewSize.height());
    const int perPage = columns * rows;
    std::vector<std::vector<QRectF>> frames;
    int pagesUsed = 0;
    for (int section = 0; section < view->numberOfSections(); ++section) {
        std::vector<QRectF> sectionFrames;
        const int count = view->numberOfItemsInSection(section);
        for (int item = 0; item < count; ++item) {
            // With 4 columns and 2 rows, item 9 gets page 1, row 0 and column 1; at a view width
            // of 320 its x is 22.5 + 320 + 75 = 417.5.
            const int page = item / perPage;
            const int row = (item % perPage) / columns;
            const int column = item % columns;
            const qreal x = sectionInset().left() + (section + page) * viewSize.width() + column * itemPaddingWidth();
            const qreal y = sectionInset().top() + row * itemPaddingHeight();
            sectionFrames.emplace_back(QPointF(x, y), itemSize());
            pagesUsed = std::max(pagesUsed, section + page + 1);
        }
        // An empty section still adds its empty list, so the outer index stays the section number.
        frames.push_back(std::move(sectionFrames));
    }
    setLayout(std::move(frames), QSizeF(pagesUsed * viewSize.width(), viewSize.height()));
}
