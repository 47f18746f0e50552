#pragma once

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Grids/JurvanSimpleGridViewDelegate.h"

#include <QList>

#include <memory>

class JurvanSimpleGridViewCell;

namespace pf {
class CollectionView;
} // namespace pf

// A grid of icons, one cell per item, meant for subclassing: subclasses make their own cells
// (makeCell) with their own placeholders. A tap tells the delegate the item. GUI thread.
class JurvanSimpleGridView : public pf::View, protected pf::CollectionViewDataSource, protected pf::CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");

    explicit JurvanSimpleGridView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::CollectionView *collectionView() const { return m_collectionView; }
    QList<std::shared_ptr<JurvanSimpleGridItem>> items() const { return m_items; }
    // An equal list (the same items in the same order) does not reload.
    void setItems(const QList<std::shared_ptr<JurvanSimpleGridItem>> &items);
    JurvanSimpleGridViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanSimpleGridViewDelegate *delegate) { m_delegate = delegate; }

protected:
    // The cell class of the grid; subclasses answer their own.
    virtual JurvanSimpleGridViewCell *makeCell(const QString &reuseIdentifier) const;

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;

private:
    pf::CollectionView *m_collectionView;
    QList<std::shared_ptr<JurvanSimpleGridItem>> m_items;
    pf::DelegatePointer<JurvanSimpleGridViewDelegate> m_delegate;
};
