#pragma once

#include "UICategories/JurvanSeparator.h"
#include "UICommon/Grids/JurvanSimpleGridView.h"

#include <QPointer>

class JurvanUserHomeShopItem;
class JurvanUserHomeShopItemSupplementaryView;

// The commerce grid of the user's own home: its entries in rows of three (the last row padded
// with empty cells) laid out by JurvanUserHomeShopItemViewLayout, a hairline above and below the
// grid and a footer under each row (JurvanUserHomeShopItemSupplementaryView).
// Always as wide as the screen; 76 points a row. A tap on an empty cell tells nobody.
class JurvanUserHomeShopItemView : public JurvanSimpleGridView
{
    Q_OBJECT

public:
    static constexpr qreal kSeparatorHeight = 0.5;

    explicit JurvanUserHomeShopItemView(QWidget *parent = nullptr);

    JurvanSeparator *topSeparator() const { return m_topSeparator; }
    JurvanSeparator *bottomSeparator() const { return m_bottomSeparator; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    JurvanSimpleGridViewCell *makeCell(const QString &reuseIdentifier) const override;
    void layoutSubviews() override;

    int numberOfSectionsInCollectionView(pf::CollectionView *collectionView) override;
    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;

private:
    std::shared_ptr<JurvanUserHomeShopItem> itemAt(const pf::IndexPath &indexPath) const;
    void placeRowFooters();

    QPointer<JurvanSeparator> m_topSeparator;
    QPointer<JurvanSeparator> m_bottomSeparator;
    QList<QPointer<JurvanUserHomeShopItemSupplementaryView>> m_rowFooters;
};
