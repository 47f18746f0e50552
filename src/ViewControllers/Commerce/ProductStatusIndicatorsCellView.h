#pragma once

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "ViewControllers/Commerce/ProductStatusIndicator.h"

#include <QList>

class JurvanMaximumSpacingCollectionView;
class ProductStatusIndicatorsCellViewCell;

// The pill of status chips on a time-limited product's price strip: chips 9 apart, wrapping
// without a line gap, 8 points from the pill's left end. Takes no touches.
class ProductStatusIndicatorsCellView : public JurvanCellView,
                                        public pf::CollectionViewDataSource,
                                        public pf::CollectionViewFlowLayoutDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("kCellIdentifier");

    explicit ProductStatusIndicatorsCellView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~ProductStatusIndicatorsCellView() override;

    JurvanMaximumSpacingCollectionView *collectionView() const { return m_collectionView; }
    const QList<ProductStatusIndicator> &indicators() const { return m_indicators; }
    // The list already held (the same list, not merely equal) reloads nothing.
    void setIndicators(const QList<ProductStatusIndicator> &indicators);
    static void setupCell(ProductStatusIndicatorsCellViewCell *cell, const ProductStatusIndicator &indicator);

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    QSizeF collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *collectionView,
                                                      pf::CollectionViewFlowLayout *layout,
                                                      const pf::IndexPath &indexPath) override;

    // The chips' rows for the width plus the insets.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    JurvanMaximumSpacingCollectionView *m_collectionView;
    QList<ProductStatusIndicator> m_indicators;
};
