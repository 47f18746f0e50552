#pragma once

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Grids/JurvanInterestedGridViewDelegate.h"

#include <QList>

#include <memory>

class JurvanRelatedIssue;

namespace pf {
class CollectionView;
} // namespace pf

// The entries a reader may also like, as picture cards in two columns that never scroll: the
// grid fits itself to two rows whatever the number of entries. GUI thread.
class JurvanInterestedGridView : public pf::View, private pf::CollectionViewDataSource, private pf::CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal FittedHeight = 308;

    explicit JurvanInterestedGridView(const QRectF &frame = {}, QWidget *parent = nullptr);

    QList<std::shared_ptr<JurvanRelatedIssue>> data() const { return m_data; }
    // Reloads and fits itself unless the list holds the very same records.
    void setData(const QList<std::shared_ptr<JurvanRelatedIssue>> &data);
    JurvanInterestedGridViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanInterestedGridViewDelegate *delegate) { m_delegate = delegate; }
    pf::CollectionView *collectionView() const { return m_collectionView; }

    // The screen's width; two rows high with any entry, one card high without.
    QSizeF sizeThatFits(const QSizeF &size) const override;

private:
    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;

    QList<std::shared_ptr<JurvanRelatedIssue>> m_data;
    pf::DelegatePointer<JurvanInterestedGridViewDelegate> m_delegate;
    pf::CollectionView *m_collectionView;
};
