#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/View.h"
#include "ViewControllers/CommercialStreet/EssenceTypesViewDelegate.h"

#include <QHash>
#include <QList>

#include <memory>

namespace pf {
class CollectionView;
} // namespace pf

// The feed header's strip of street columns, scrolling sideways, each icon with a dot while its
// column has something new (a non-zero badge under the column's id). 82 points high with
// columns, 0 without. Changes reload on a later turn.
class EssenceTypesView : public pf::View, public pf::CollectionViewDataSource, public pf::CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 82;

    explicit EssenceTypesView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~EssenceTypesView() override;

    pf::CollectionView *collectionView() const { return m_collectionView; }
    EssenceTypesViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(EssenceTypesViewDelegate *delegate) { m_delegate = delegate; }
    const QList<std::shared_ptr<SteetColumn>> &columns() const { return m_columns; }
    void setColumns(const QList<std::shared_ptr<SteetColumn>> &columns);
    const QHash<QString, qint64> &columnBadges() const { return m_columnBadges; }
    void setColumnBadges(const QHash<QString, qint64> &badges);

    QSizeF sizeThatFits(const QSizeF &size) const override;

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;

private:
    void reloadLater();

    pf::CollectionView *m_collectionView;
    pf::DelegatePointer<EssenceTypesViewDelegate> m_delegate;
    QList<std::shared_ptr<SteetColumn>> m_columns;
    QHash<QString, qint64> m_columnBadges;
};
