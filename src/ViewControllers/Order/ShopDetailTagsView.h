#pragma once

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Commerce/ProductPromptTag.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanMaximumSpacingCollectionView;
class ProductConfirmQuantityCollectionViewCell;

// The strip of delivery chips over the shop page's bottom bar: translucent black, left-aligned
// chips, each as wide as its text. It takes no touches, so the list under it still scrolls.
class ShopDetailTagsView : public pf::View,
                           public pf::CollectionViewDataSource,
                           public pf::CollectionViewDelegate,
                           public pf::CollectionViewFlowLayoutDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("kShopDetailTagsViewCellIdentifier");

    explicit ShopDetailTagsView(QWidget *parent = nullptr);
    ~ShopDetailTagsView() override;

    JurvanMaximumSpacingCollectionView *collectionView() const { return m_collectionView; }
    const QList<ProductPromptTag> &tags() const { return m_tags; }
    void setTags(const QList<ProductPromptTag> &tags);

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    QSizeF collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *collectionView,
                                                      pf::CollectionViewFlowLayout *layout,
                                                      const pf::IndexPath &indexPath) override;

private:
    JurvanMaximumSpacingCollectionView *m_collectionView;
    // Measures every chip; made once.
    std::unique_ptr<ProductConfirmQuantityCollectionViewCell> m_sizingCell;
    QList<ProductPromptTag> m_tags;
};
