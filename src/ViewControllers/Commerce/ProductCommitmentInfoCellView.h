#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "ViewControllers/Commerce/ProductCommitmentInfo.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellViewDelegate.h"

#include <QList>

class JurvanMaximumSpacingCollectionView;
class ProductCommitmentInfoCellViewCell;

// The product page's line of commitment chips, 8 apart and wrapping; the whole line is one tap
// target, which the page answers with the commitments popup.
class ProductCommitmentInfoCellView : public JurvanCellView,
                                      public pf::CollectionViewDataSource,
                                      public pf::CollectionViewFlowLayoutDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("kCellIdentifier");

    explicit ProductCommitmentInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~ProductCommitmentInfoCellView() override;

    ProductCommitmentInfoCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductCommitmentInfoCellViewDelegate *delegate) { m_delegate = delegate; }
    JurvanMaximumSpacingCollectionView *collectionView() const { return m_collectionView; }

    const QList<ProductCommitmentInfo> &commitmentInfos() const { return m_commitmentInfos; }
    // The list already held (the same list, not merely equal) reloads nothing.
    void setCommitmentInfos(const QList<ProductCommitmentInfo> &infos);
    void handleTap();

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    QSizeF collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *collectionView,
                                                      pf::CollectionViewFlowLayout *layout,
                                                      const pf::IndexPath &indexPath) override;

    // The chips' rows for the width less the insets, plus the insets.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    static void setupCell(ProductCommitmentInfoCellViewCell *cell, const ProductCommitmentInfo &info);

    pf::DelegatePointer<ProductCommitmentInfoCellViewDelegate> m_delegate;
    JurvanMaximumSpacingCollectionView *m_collectionView;
    QList<ProductCommitmentInfo> m_commitmentInfos;
};
