#pragma once

#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTagsDataSource.h"

#include <QList>
#include <QString>

class JurvanMaximumSpacingCollectionView;

// The strip of delivery chips over the shop page's bottom bar: translucent black, left-aligned
// chips, each as wide as its text. It takes no touches, so the list under it still scrolls.
class ShopDetailTagsView : public pf::View, public pf::CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("kShopDetailTagsViewCellIdentifier");

    explicit ShopDetailTagsView(QWidget *parent = nullptr);
    ~ShopDetailTagsView() override;

    JurvanMaximumSpacingCollectionView *collectionView() const { return m_collectionView; }
    const QList<ProductPromptTag> &tags() const { return m_chips.tags(); }
    void setTags(const QList<ProductPromptTag> &tags);

private:
    ProductPromptTagsDataSource m_chips;
    JurvanMaximumSpacingCollectionView *m_collectionView;
};
