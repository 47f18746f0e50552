#pragma once

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Grids/JurvanGridActionViewDelegate.h"

#include <QList>

#include <memory>

class JurvanGridActionCellItem;

namespace pf {
class CollectionView;
} // namespace pf

// A keyboard-sized panel (the screen's width × 216) of square action tiles, each an icon above
// a caption, that stands in for the keyboard under an input bar. A tap reports the tile's index.
// GUI thread.
class JurvanGridActionView : public pf::View, private pf::CollectionViewDataSource, private pf::CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal PanelHeight = 216;

    // Keeps the given origin; the size is always the panel's.
    explicit JurvanGridActionView(const QRectF &frame = {}, QWidget *parent = nullptr);

    static QSizeF size();
    QList<std::shared_ptr<JurvanGridActionCellItem>> items() const { return m_items; }
    // An equal list (items equal one by one) does not reload.
    void setItems(const QList<std::shared_ptr<JurvanGridActionCellItem>> &items);
    JurvanGridActionViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanGridActionViewDelegate *delegate) { m_delegate = delegate; }
    pf::CollectionView *collectionView() const { return m_collectionView; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

private:
    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;

    QList<std::shared_ptr<JurvanGridActionCellItem>> m_items;
    pf::DelegatePointer<JurvanGridActionViewDelegate> m_delegate;
    pf::CollectionView *m_collectionView;
};
