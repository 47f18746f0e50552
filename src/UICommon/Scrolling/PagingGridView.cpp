#include "UICommon/Scrolling/PagingGridView.h"

#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"
#include "UICommon/Scrolling/PagingGridViewItem.h"

#include <algorithm>
#include <cmath>

using pf::IndexPath;

PagingGridView::PagingGridView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_pagesScrollView(new MyScrollView(bounds(), this))
{
    m_pagesScrollView->setDelegate(this);
    m_pagesScrollView->setPagingEnabled(true);
    m_pagesScrollView->setShowsHorizontalScrollIndicator(false);
    m_pagesScrollView->setShowsVerticalScrollIndicator(false);
    m_pagesScrollView->setAlwaysBounceHorizontal(true);
    m_pagesScrollView->setScrollsToTop(false);
    m_pagesScrollView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *recognizer) { viewTapped(recognizer); });
    m_pagesScrollView->addGestureRecognizer(tap);
}

PagingGridView::~PagingGridView()
{
    m_pagesScrollView->setDelegate(nullptr);
    // Free items are in no view; laid-out ones go with the pages scroll view.
    for (const QList<PagingGridViewItem *> &free : std::as_const(m_reusableViews))
        qDeleteAll(free);
}

QString PagingGridView::reuseKey(const QString &identifier)
{
    return identifier.isNull() ? DefaultReuseIdentifier : identifier;
}

int PagingGridView::numberOfPages()
{
    PagingGridViewDataSource *source = m_dataSource.get();
    return source ? source->pagingGridViewNumberOfPages(this) : 0;
}

int PagingGridView::currentPageIndex()
{
    const qreal width = m_pagesScrollView->bounds().width();
    const qreal page = width > 0 ? std::floor(m_pagesScrollView->contentOffset().x() / width) : 0;
    return int(std::min<qreal>(std::max<qreal>(page, 0), numberOfPages() - 1));
}

void PagingGridView::setCurrentPageIndex(int index)
{
    if (index == currentPageIndex())
        return;
    m_pagesScrollView->setContentOffset(QPointF(index * m_pagesScrollView->bounds().width(), 0), false);
    pageChanged();
}

void PagingGridView::pageChanged()
{
    m_pagesScrollView->setContentOffset(QPointF(currentPageIndex() * m_pagesScrollView->bounds().width(), 0),
                                        false);
    if (PagingGridViewDelegate *delegate = m_delegate.get())
        delegate->pagingGridViewPageChanged(this);
}

void PagingGridView::reloadData()
{
    const int pages = numberOfPages();
    const QSizeF size = m_pagesScrollView->bounds().size();
    // Read before the smaller content pulls the offset back to its end.
    const qreal onScreen = size.width() > 0 ? std::floor(m_pagesScrollView->contentOffset().x() / size.width()) : 0;
    m_pagesScrollView->setContentSize(QSizeF(pages * size.width(), size.height()));
    if (pages >= 1 && onScreen > pages - 1) {
        m_pagesScrollView->setContentOffset(QPointF(0, 0), false);
        pageChanged();
    }
    setNeedsLayout();
}

void PagingGridView::freeItem(const IndexPath &indexPath)
{
    PagingGridViewItem *item = m_indexPathToView.take(indexPath);
    if (!item)
        return;
    m_reusableViews[reuseKey(item->reuseIdentifier())].append(item);
    item->removeFromSuperview();
}

void PagingGridView::reset()
{
    for (const IndexPath &path : m_indexPathToView.keys())
        freeItem(path);
    reloadData();
}

PagingGridViewItem *PagingGridView::dequeueReusableItemWithReuseIdentifier(const QString &identifier)
{
    QList<PagingGridViewItem *> &free = m_reusableViews[reuseKey(identifier)];
    return free.isEmpty() ? nullptr : free.takeLast();
}

QList<PagingGridViewItem *> PagingGridView::reusableViewsWithReuseIdentifier(const QString &identifier) const
{
    return m_reusableViews.value(reuseKey(identifier));
}

PagingGridViewItem *PagingGridView::itemAtIndexPath(const IndexPath &indexPath) const
{
    return m_indexPathToView.value(indexPath);
}

void PagingGridView::selectItemAtIndexPath(const IndexPath &indexPath)
{
    PagingGridViewItem *item = itemAtIndexPath(indexPath);
    if (!item)
        return;
    item->setSelected(true);
    if (PagingGridViewDelegate *delegate = m_delegate.get())
        delegate->pagingGridViewDidSelectItemAtIndexPath(this, indexPath);
}

void PagingGridView::layoutSubviews()
{
    updateFrames();
    layoutItems();
}

void PagingGridView::updateFrames()
{
    const QRectF frame(0, 0, bounds().width(), bounds().height());
    if (m_pagesScrollView->frame() != frame)
        m_pagesScrollView->setFrame(frame);
}

void PagingGridView::layoutItems()
{
    recycleItems();
    const int current = currentPageIndex();
    layoutItemsAtPage(current);
    for (qint64 side = 1; side <= m_sidePageCountCached; ++side) {
        layoutItemsAtPage(int(current - side));
        layoutItemsAtPage(int(current + side));
    }
}

void PagingGridView::recycleItems()
{
    const int current = currentPageIndex();
    for (const IndexPath &path : m_indexPathToView.keys()) {
        if (path.section() < current - m_sidePageCountCached || path.section() > current + m_sidePageCountCached)
            freeItem(path);
    }
}

void PagingGridView::layoutItemsAtPage(int page)
{
    PagingGridViewDataSource *source = m_dataSource.get();
    if (!source || page < 0 || page >= numberOfPages())
        return;
    const int count = source->pagingGridViewNumberOfItems(this, page);
    const qreal pageLeft = page * m_pagesScrollView->bounds().width();
    for (int row = 0; row < count; ++row) {
        const IndexPath path(page, row);
        if (m_indexPathToView.value(path))
            continue;
        PagingGridViewItem *item = source->pagingGridViewItemAtIndexPath(this, path);
        if (!item)
            continue;
        PagingGridViewDelegate *delegate = m_delegate.get();
        if (const std::optional<QPointF> center =
                delegate ? delegate->pagingGridViewCenterInPageOfItemAtIndexPath(this, path) : std::nullopt)
            item->setCenter(QPointF(center->x() + pageLeft, center->y()));
        m_pagesScrollView->addSubview(item);
        m_indexPathToView.insert(path, item);
    }
}

void PagingGridView::viewTapped(pf::GestureRecognizer *recognizer)
{
    if (recognizer->state() != pf::GestureRecognizer::State::Ended)
        return;
    const QPointF point = recognizer->locationInView(m_pagesScrollView);
    if (!m_pagesScrollView->bounds().contains(point))
        return;
    const int current = currentPageIndex();
    QList<IndexPath> hit;
    for (auto it = m_indexPathToView.cbegin(); it != m_indexPathToView.cend(); ++it) {
        if (it.key().section() == current && it.value() && it.value()->frame().contains(point))
            hit.append(it.key());
    }
    std::sort(hit.begin(), hit.end());
    for (const IndexPath &path : std::as_const(hit))
        selectItemAtIndexPath(path);
}

void PagingGridView::setScrollEnabled(bool enabled)
{
    m_pagesScrollView->setScrollEnabled(enabled);
}

void PagingGridView::setContentOffset(const QPointF &offset, bool animated)
{
    m_pagesScrollView->setContentOffset(offset, animated);
}

bool PagingGridView::pagingEnabled() const
{
    return m_pagesScrollView->isPagingEnabled();
}

void PagingGridView::setPagingEnabled(bool enabled)
{
    m_pagesScrollView->setPagingEnabled(enabled);
}

void PagingGridView::scrollViewDidEndDecelerating(pf::ScrollView *)
{
    pageChanged();
    setNeedsLayout();
}
