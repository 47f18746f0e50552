#pragma once

#include "Platform/UI/CollectionViewColumnLayout.h"

#include <functional>

// The waterfall of the image feed: two columns, each tile scaled to the column width keeping the
// ratio its owner reports, a footer band of the owner's height below the columns, and a content
// height of at least the application frame's, so a short feed can still be pulled and scrolled.
class ImageFlowLayout : public pf::CollectionViewColumnLayout,
                        public pf::CollectionViewColumnLayoutDelegate
{
public:
    // The item's reported size (its ratio is kept at the column width).
    using SizeForItem = std::function<QSizeF(const pf::IndexPath &indexPath)>;
    using FooterHeight = std::function<qreal()>;

    ImageFlowLayout(SizeForItem sizeForItem, FooterHeight footerHeight);

    // Where the footer band starts: below the columns and the section's bottom inset.
    qreal footerTop() const { return m_footerTop; }

    qreal collectionViewLayoutHeightForItemAtIndexPath(pf::CollectionView *collectionView,
                                                       pf::CollectionViewColumnLayout *layout,
                                                       const pf::IndexPath &indexPath, qreal columnWidth) override;

protected:
    void prepareLayout() override;

private:
    SizeForItem m_sizeForItem;
    FooterHeight m_footerHeight;
    qreal m_footerTop = 0;
};
