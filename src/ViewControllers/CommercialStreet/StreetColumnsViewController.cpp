/*
 * Shows a list of columns in a grid under the navigation bar and hands a tapped one to the
 * delegate. The list arrives with the constructor, but the collection view is made only in
 * loadView, so m_collectionView is null until then and the destructor and reloadCollectionView
 * test it. Counts, cells and taps all go by position in m_data.
 */
#include "ViewControllers/CommercialStreet/StreetColumnsViewController.h"

#include "Core/Model/JurvanClip.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/IndexPath.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/CommercialStreet/StreetColumnCollectionViewCell.h"
#include "ViewControllers/CommercialStreet/StreetColumnCollectionViewLayout.h"

JV_REGISTER_VIEW_CONTROLLER(StreetColumnsViewController)

StreetColumnsViewController::StreetColumnsViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController(QString(), parent)
{
    setTitle(Title);
    setHidesBottomBarWhenPushed(true);
}

StreetColumnsViewController::StreetColumnsViewController(const QList<std::shared_ptr<SteetColumn>> &columns,
                                                         QObject *parent)
    : StreetColumnsViewController(parent)
{
    // A constructor that delegates to another cannot initialise members as well, so the list is
    // stored in the body.
    m_data = columns;
}

StreetColumnsViewController::~StreetColumnsViewController()
{
    // Null if the view was never loaded or has already deleted the grid, its child. A grid that is
    // still there must not call back into an object being destroyed.
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setDelegate(nullptr);
    }
}

void StreetColumnsViewController::loadView()
{
    // The base goes first, as the lines below need its view and navigation bar.
    JurvanNavigationBarBaseViewController::loadView();
    const qreal barHeight = navigationBar()->frame().height();
    // Only the top edge moves: a 64-point bar in a view 568 high leaves a grid 504 high, still
    // ending at the view's bottom.
    const QRectF below = view()->bounds().adjusted(0, barHeight, 0, 0);
    m_collectionView = new pf::CollectionView(below, std::make_unique<StreetColumnCollectionViewLayout>(), view());
    m_collectionView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_collectionView->setBackgroundColor(Qt::white);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

void StreetColumnsViewController::reloadCollectionView()
{
    // Nothing to do before loadView, since the grid made there takes its cells from m_data anyway.
    if (m_collectionView)
        m_collectionView->reloadData();
}

int StreetColumnsViewController::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_data.size());
}

pf::CollectionViewCell *StreetColumnsViewController::collectionViewCellForItemAtIndexPath(
    pf::CollectionView *collectionView, const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<StreetColumnCollectionViewCell *>(
        collectionView->dequeueReusableCell(StreetColumnCollectionViewCell::CellIdentifier));
    if (!cell)
        cell = new StreetColumnCollectionViewCell;
    const auto &column = m_data.at(indexPath.item());
    cell->textLabel()->setText(column->name);
    cell->setImage(column->imageId);
    // This screen holds no badge counts, so the dot stays off.
    cell->badgeIndicator()->setHidden(true);
    cell->setNeedsLayout();
    return cell;
}

void StreetColumnsViewController::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                                        const pf::IndexPath &indexPath)
{
    // Done before the delegate is told, as that call may take this screen away.
    collectionView->deselectItemAtIndexPath(indexPath, false);
    const int index = indexPath.item();
    // Also keeps a negative index from turning into a huge number in the quint64 cast below.
    if (index < 0 || index >= m_data.size())
        return;
    if (auto *gridDelegate = m_delegate.get())
        gridDelegate->controllerDidSelectColumn(this, m_data.at(index), quint64(index));
}
