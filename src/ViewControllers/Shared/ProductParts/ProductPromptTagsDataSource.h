#pragma once

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"

#include <QList>
#include <QString>

#include <memory>

class ProductConfirmQuantityCollectionViewCell;

// The items of a chip strip: one chip cell per tag, each as wide as its text, measured by one
// sizing cell made on first use. The purchase sheet and the shop page's delivery strip share it.
class ProductPromptTagsDataSource : public pf::CollectionViewDataSource, public pf::CollectionViewFlowLayoutDelegate
{
public:
    explicit ProductPromptTagsDataSource(const QString &cellIdentifier);
    ~ProductPromptTagsDataSource() override;

    const QList<ProductPromptTag> &tags() const { return m_tags; }
    void setTags(const QList<ProductPromptTag> &tags) { m_tags = tags; }

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    QSizeF collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *collectionView,
                                                      pf::CollectionViewFlowLayout *layout,
                                                      const pf::IndexPath &indexPath) override;

private:
    QString m_cellIdentifier;
    QList<ProductPromptTag> m_tags;
    std::unique_ptr<ProductConfirmQuantityCollectionViewCell> m_sizingCell;
};
