#include "UICommon/Scrolling/JurvanSimpleScrollView.h"

#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Scrolling/JurvanSimpleScrollViewDataSource.h"
#include "UICommon/Scrolling/JurvanSimpleScrollViewDelegate.h"

#include <algorithm>
#include <cmath>

using pf::IndexPath;
using pf::View;

namespace {

IndexPath pathForRow(int row)
{
    return IndexPath(0, row);
}

} // namespace

JurvanSimpleScrollView::JurvanSimpleScrollView(const QRectF &frame, QWidget *parent)
    : pf::ScrollView(frame, parent), m_itemWrapperView(new View(QRectF(), this))
{
    // The wrapper starts empty, so the first layout with a height loads the strip.
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *recognizer) { handleTapForItems(recognizer); });
    m_itemWrapperView->addGestureRecognizer(tap);
}

JurvanSimpleScrollView::~JurvanSimpleScrollView()
{
    // Items taken out of the wrapper by a reload belong to no view any more.
    for (const QPointer<View> &item : std::as_const(m_reusable)) {
        if (item && !item->parentWidget())
            delete item;
    }
}

void JurvanSimpleScrollView::setDataSource(JurvanSimpleScrollViewDataSource *dataSource)
{
    m_dataSource = dataSource;
}

void JurvanSimpleScrollView::setDelegate(JurvanSimpleScrollViewDelegate *delegate)
{
    m_delegate = delegate;
    pf::ScrollView::setDelegate(delegate);
}

QRectF JurvanSimpleScrollView::visibleRect() const
{
    QRectF rect = bounds();
    const qreal overhang = contentSize().width() - rect.width();
    if (overhang > 0)
        rect.moveLeft(std::clamp(rect.left(), 0.0, overhang));
    return rect;
}

View *JurvanSimpleScrollView::itemFromDataSourceForIndexPath(const IndexPath &indexPath)
{
    if (JurvanSimpleScrollViewDataSource *source = m_dataSource.get())
        return source->jurvanSimpleScrollViewItemForPositionAtIndexPath(this, indexPath);
    auto *item = new View;
    item->setBackgroundColor(Qt::green);
    return item;
}

void JurvanSimpleScrollView::enqueueInvisibleItem(View *item)
{
    if (item && !m_reusable.contains(item))
        m_reusable.append(item);
}

View *JurvanSimpleScrollView::dequeueReusableItem()
{
    while (!m_reusable.isEmpty()) {
        if (View *item = m_reusable.takeLast())
            return item;
    }
    return nullptr;
}

int JurvanSimpleScrollView::itemCount()
{
    if (JurvanSimpleScrollViewDataSource *source = m_dataSource.get())
        return std::max(0, source->numberOfItemsInJurvanSimpleScrollView(this));
    return kItemCountWithoutDataSource;
}

qreal JurvanSimpleScrollView::itemWidth(int row)
{
    JurvanSimpleScrollViewDelegate *delegate = m_delegate.get();
    const std::optional<qreal> width =
        delegate ? delegate->jurvanSimpleScrollViewWidthForItemAtIndexPath(this, pathForRow(row)) : std::nullopt;
    return width.value_or(kDefaultItemWidth);
}

void JurvanSimpleScrollView::reloadData()
{
    m_rects.clear();
    m_visible.clear();
    m_reusable.clear();
    for (const QPointer<View> &item : std::as_const(m_placed)) {
        if (!item)
            continue;
        enqueueInvisibleItem(item);
        item->removeFromSuperview();
    }
    m_placed.clear();

    const int count = itemCount();
    if (m_currentIndex == NotFound)
        m_currentIndex = 0;
    if (m_currentIndex >= count)
        m_currentIndex = count - 1;
    qreal x = 0;
    const qreal height = bounds().height();
    if (count == 0) {
        m_currentIndex = NotFound;
    } else {
        for (int row = 0; row < count; ++row) {
            const qreal width = itemWidth(row);
            m_rects.append(QRectF(x, 0, width, height));
            x += width;
        }
    }
    setContentSize(QSizeF(x, height));
    m_itemWrapperView->setFrame(QRectF(m_itemWrapperView->frame().topLeft(), QSizeF(x, height)));

    const QRectF visible = visibleRect();
    for (int row = 0; row < m_rects.size(); ++row) {
        if (m_rects.at(row).intersects(visible))
            placeItem(row);
    }
}

void JurvanSimpleScrollView::placeItem(int row)
{
    const IndexPath path = pathForRow(row);
    View *item = itemFromDataSourceForIndexPath(path);
    if (!item)
        return;
    m_reusable.removeAll(item);
    item->setFrame(m_rects.at(row));
    if (JurvanSimpleScrollViewDelegate *delegate = m_delegate.get())
        delegate->jurvanSimpleScrollViewWillDisplayItem(this, item, path);
    if (item->superview() != m_itemWrapperView)
        m_itemWrapperView->addSubview(item);
    if (!m_placed.contains(item))
        m_placed.append(item);
    m_visible.insert(row, item);
}

void JurvanSimpleScrollView::layoutSubviews()
{
    const qreal height = bounds().height();
    setContentSize(QSizeF(contentSize().width(), height));
    const QRectF wrapper(m_itemWrapperView->frame().topLeft(), QSizeF(contentSize().width(), height));
    if (m_itemWrapperView->frame() != wrapper) {
        m_itemWrapperView->setFrame(wrapper);
        reloadData();
    }
    layoutItems();
}

void JurvanSimpleScrollView::layoutItems()
{
    const qreal width = bounds().width();
    if (width > 0) {
        const float pages = float(contentOffset().x()) / float(width);
        m_currentIndex = pages <= 0 ? 0 : qint64(std::lround(pages));
    }
    const QRectF visible = visibleRect();
    for (int row = 0; row < m_rects.size(); ++row) {
        const bool inSight = m_rects.at(row).intersects(visible);
        const QPointer<View> shown = m_visible.value(row);
        if (inSight && !shown) {
            placeItem(row);
        } else if (!inSight && m_visible.contains(row)) {
            // Left where it is, unseen, until it is reused or the next reload takes it out.
            enqueueInvisibleItem(m_visible.take(row));
        }
    }
}

View *JurvanSimpleScrollView::itemForIndexPath(const IndexPath &indexPath) const
{
    return indexPath.section() == 0 ? m_visible.value(indexPath.row()).data() : nullptr;
}

QRectF JurvanSimpleScrollView::rectForItemAtIndexPath(const IndexPath &indexPath) const
{
    if (indexPath.section() != 0 || indexPath.row() < 0 || indexPath.row() >= m_rects.size())
        return {};
    return m_rects.at(indexPath.row());
}

QList<View *> JurvanSimpleScrollView::visibleItems() const
{
    QList<View *> items;
    for (const QPointer<View> &item : m_visible) {
        if (item)
            items.append(item);
    }
    std::sort(items.begin(), items.end(), [](View *a, View *b) { return a->frame().left() < b->frame().left(); });
    return items;
}

IndexPath JurvanSimpleScrollView::indexPathForItem(const View *item) const
{
    if (!item)
        return {};
    for (int row = int(m_rects.size()) - 1; row >= 0; --row) {
        if (m_rects.at(row) == item->frame())
            return pathForRow(row);
    }
    return {};
}

void JurvanSimpleScrollView::scrollToItemAtIndexPath(const IndexPath &indexPath,
                                                     pf::TableView::ScrollPosition position, bool animated)
{
    const QRectF item = rectForItemAtIndexPath(indexPath);
    if (item.isNull())
        return;
    const qreal width = bounds().width();
    qreal target = item.left();
    switch (position) {
    case pf::TableView::ScrollPosition::None:
    case pf::TableView::ScrollPosition::Top: target = item.left() - contentInset().left(); break;
    case pf::TableView::ScrollPosition::Middle: target = item.left() - (width - item.width()) / 2; break;
    case pf::TableView::ScrollPosition::Bottom:
        target = item.left() - (width - item.width()) + contentInset().right();
        break;
    }
    const qreal overhang = contentSize().width() - width;
    target = overhang > 0 ? std::clamp(target, 0.0, overhang) : 0.0;
    setContentOffset(QPointF(target, item.top()), animated);
}

bool JurvanSimpleScrollView::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    if (auto *pan = qobject_cast<pf::PanGestureRecognizer *>(recognizer)) {
        if (!bounces() && contentOffset().x() <= 0 && pan->velocityInView(this).x() > 0)
            return false;
    }
    return pf::ScrollView::gestureRecognizerShouldBegin(recognizer);
}

void JurvanSimpleScrollView::handleTapForItems(pf::GestureRecognizer *recognizer)
{
    const QPointF point = recognizer->locationInView(m_itemWrapperView);
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (!it.value() || !it.value()->frame().contains(point))
            continue;
        if (JurvanSimpleScrollViewDelegate *delegate = m_delegate.get())
            delegate->jurvanSimpleScrollViewDidSelectItemAtIndexPath(this, pathForRow(it.key()));
        return;
    }
}
