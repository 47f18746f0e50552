/*
 * Shows street columns as one sideways row of cells and passes a chosen one on to a delegate. The
 * setters store the new list or badge map and queue a reload; the collection view then asks this
 * object, its data source, for a count and for cells built from those same two members. A tap
 * comes back through the selection callback as an index into the stored list.
 */
#include "ViewControllers/CommercialStreet/EssenceTypesView.h"

#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/CommercialStreet/StreetColumnCollectionViewCell.h"
#include "ViewControllers/CommercialStreet/StreetColumnCollectionViewLayout.h"

namespace {

std::unique_ptr<pf::CollectionViewLayout> stripLayout()
{
    auto layout = std::make_unique<StreetColumnCollectionViewLayout>();
    layout->setScrollDirection(pf::CollectionViewFlowLayout::ScrollDirection::Horizontal);
    // Scrolling sideways stands the lines upright, so the line spacing is the gap between
    // neighbouring icons. The insets of 10 above and below leave 82 - 20 = 62 points, one item's
    // height, which keeps the strip to a single row.
    layout->setMinimumLineSpacing(25);
    layout->setMinimumInteritemSpacing(0);
    // (left, top, right, bottom)
    layout->setSectionInset(QMarginsF(33, 10, 33, 10));
    return layout;
}

} // namespace

EssenceTypesView::EssenceTypesView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_collectionView(new pf::CollectionView(bounds(), stripLayout(), this))
{
    setBackgroundColor(Qt::white);
    m_collectionView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

EssenceTypesView::~EssenceTypesView()
{
    // The collection view is a child and outlives this destructor body, so it is cut off from
    // callbacks into an object that is half gone.
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setDelegate(nullptr);
}

void EssenceTypesView::setColumns(const QList<std::shared_ptr<SteetColumn>> &columns)
{
    m_columns = columns;
    reloadLater();
}

void EssenceTypesView::setColumnBadges(const QHash<QString, qint64> &badges)
{
    m_columnBadges = badges;
    reloadLater();
}

void EssenceTypesView::reloadLater()
{
    // Nothing is captured from the setter's call, so the reload shows whatever the members hold
    // when it runs.
    pf::MainQueue::post(this, [this] { m_collectionView->reloadData(); });
}

QSizeF EssenceTypesView::sizeThatFits(const QSizeF &size) const
{
    // A width of zero or less falls back to the screen's, so (0, 0) with three columns gives the
    // screen width by 82.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    return QSizeF(width, m_columns.isEmpty() ? 0 : kHeight);
}

int EssenceTypesView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_columns.size());
}

pf::CollectionViewCell *EssenceTypesView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                             const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<StreetColumnCollectionViewCell *>(
        collectionView->dequeueReusableCell(StreetColumnCollectionViewCell::CellIdentifier));
    if (!cell)
        cell = new StreetColumnCollectionViewCell;
    const auto &column = m_columns.at(indexPath.item());
    cell->textLabel()->setText(column->name);
    cell->setImage(column->imageId);
    // value() gives 0 for an id that is not in the map, so a missing entry hides the dot just as a
    // zero count does. It is set either way because a reused cell keeps its last state.
    cell->badgeIndicator()->setHidden(m_columnBadges.value(column->clipId) == 0);
    cell->setNeedsLayout();
    return cell;
}

void EssenceTypesView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *, const pf::IndexPath &indexPath)
{
    const int index = indexPath.item();
    // Until a queued reload runs, the cells on screen may belong to a longer, earlier list, so the
    // index is checked against the present one.
    if (index < 0 || index >= m_columns.size())
        return;
    if (auto *stripDelegate = m_delegate.get())
        stripDelegate->typesViewDidSelectColumn(this, m_columns.at(index), index);
}
