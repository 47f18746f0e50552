/*
 * Adds room for a footer to the base class's column layout. The object is its own delegate, so
 * tile heights come from the size callback, and prepareLayout then stores the finished frames
 * again with a taller content size.
 */
#include "ViewControllers/Feed/ImageFlowLayout.h"

#include "Platform/UI/CollectionView.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

ImageFlowLayout::ImageFlowLayout(SizeForItem sizeForItem, FooterHeight footerHeight)
    : m_sizeForItem(std::move(sizeForItem)), m_footerHeight(std::move(footerHeight))
{
    setDelegate(this);
}

qreal ImageFlowLayout::collectionViewLayoutHeightForItemAtIndexPath(pf::CollectionView *,
                                                                    pf::CollectionViewColumnLayout *,
                                                                    const pf::IndexPath &indexPath, qreal columnWidth)
{
    const QSizeF size = m_sizeForItem ? m_sizeForItem(indexPath) : QSizeF();
    // A reported 300 x 450 in a 150-point column gives 225; without a callback or a positive width
    // the tile is square.
    return size.width() > 0 ? columnWidth * size.height() / size.width() : columnWidth;
}

void ImageFlowLayout::prepareLayout()
{
    pf::CollectionViewColumnLayout::prepareLayout();
    pf::CollectionView *view = collectionView();
    std::vector<std::vector<QRectF>> frames(size_t(view->numberOfSections()));
    for (int s = 0; s < view->numberOfSections(); ++s) {
        for (int i = 0; i < view->numberOfItemsInSection(s); ++i)
            frames[size_t(s)].push_back(frameForItem(pf::IndexPath(s, i)));
    }
    // Read before setLayout replaces the content size with one that includes the footer.
    m_footerTop = contentSize().height();
    const qreal footer = m_footerHeight ? m_footerHeight() : 0;
    const qreal height = qMax(m_footerTop + footer, FeedScreenMetrics::screenHeight());
    setLayout(std::move(frames), QSizeF(contentSize().width(), height));
}
