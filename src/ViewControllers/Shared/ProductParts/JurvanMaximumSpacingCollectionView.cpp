/*
 * Keeps a collection view on one kind of layout and can measure itself by it. The constructor and
 * setCollectionViewLayout both send their layout through convertLayoutIfNeeded, and
 * maximumSpacingLayout relies on that for its unchecked cast. sizeThatFits lets that layout pack
 * the items.
 */
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/Screen.h"

#include <QDebug>

#include <algorithm>

JurvanMaximumSpacingCollectionView::JurvanMaximumSpacingCollectionView(const QRectF &frame,
                                                                       std::unique_ptr<pf::CollectionViewLayout> layout,
                                                                       QWidget *parent)
    : pf::CollectionView(frame, convertLayoutIfNeeded(std::move(layout)), parent)
{
}

void JurvanMaximumSpacingCollectionView::setCollectionViewLayout(std::unique_ptr<pf::CollectionViewLayout> layout)
{
    pf::CollectionView::setCollectionViewLayout(convertLayoutIfNeeded(std::move(layout)));
}

JurvanMaximumSpacingCollectionViewLayout *JurvanMaximumSpacingCollectionView::maximumSpacingLayout() const
{
    return static_cast<JurvanMaximumSpacingCollectionViewLayout *>(collectionViewLayout());
}

std::unique_ptr<JurvanMaximumSpacingCollectionViewLayout>
JurvanMaximumSpacingCollectionView::convertLayoutIfNeeded(std::unique_ptr<pf::CollectionViewLayout> layout)
{
    if (auto *chips = dynamic_cast<JurvanMaximumSpacingCollectionViewLayout *>(layout.get())) {
        // Released only once the cast has succeeded, so the object passes from one owner to the
        // other without being deleted.
        layout.release();
        return std::unique_ptr<JurvanMaximumSpacingCollectionViewLayout>(chips);
    }
    // Another kind of layout is dropped along with its settings; a null one is replaced without a
    // message.
    if (layout)
        qDebug("Reset to JurvanMaximumCollectionViewLayout class");
    return std::make_unique<JurvanMaximumSpacingCollectionViewLayout>();
}

QSizeF JurvanMaximumSpacingCollectionView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    // The data source takes a non-const view, so the const has to be cast away to ask for counts.
    auto *self = const_cast<JurvanMaximumSpacingCollectionView *>(this);
    QList<int> counts;
    if (pf::CollectionViewDataSource *source = dataSource()) {
        const int sections = std::max(0, source->numberOfSectionsInCollectionView(self));
        for (int s = 0; s < sections; ++s)
            counts.append(std::max(0, source->collectionViewNumberOfItemsInSection(self, s)));
    }
    const auto packing = maximumSpacingLayout()->pack(self, counts, width);
    // Shrinks to the widest row: 180 within an offered 300 gives 180.
    return QSizeF(std::min(width, packing.widestRow), packing.height);
}
