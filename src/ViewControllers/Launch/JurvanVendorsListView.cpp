#include "ViewControllers/Launch/JurvanVendorsListView.h"

#include "Core/Model/JurvanVendor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Launch/JurvanVendorCellView.h"

namespace {

const QString cellIdentifier = QStringLiteral("CellIdentifier");

bool sameVendors(const QList<std::shared_ptr<JurvanVendor>> &a, const QList<std::shared_ptr<JurvanVendor>> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !(a[i] && b[i] && *a[i] == *b[i]))
            return false;
    }
    return true;
}

} // namespace

JurvanVendorsListView::JurvanVendorsListView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_tableView(new pf::TableView(bounds(), pf::TableView::Style::Plain, this))
{
    pf::View::setBackgroundColor(Qt::transparent);
    m_tableView->setBackgroundColor(backgroundColor());
    m_tableView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setScrollEnabled(false);
    m_tableView->setScrollsToTop(false);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
}

JurvanVendorsListView::~JurvanVendorsListView()
{
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
}

void JurvanVendorsListView::setData(const QList<std::shared_ptr<JurvanVendor>> &data)
{
    if (sameVendors(data, m_data))
        return;
    m_data = data;
    pf::MainQueue::post(this, [this] {
        ++m_reloadCount;
        m_tableView->reloadData();
    });
}

void JurvanVendorsListView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_tableView->setBackgroundColor(color);
    for (pf::TableViewCell *cell : m_tableView->visibleCells()) {
        cell->setBackgroundColor(color);
        if (auto *cellView = qobject_cast<JurvanVendorCellView *>(cell->contentView()->viewWithTag(kCellViewTag)))
            cellView->setBackgroundColor(color);
    }
}

QSizeF JurvanVendorsListView::sizeThatFits(const QSizeF &size) const
{
    const qsizetype count = m_data.size();
    if (count == 0)
        return QSizeF(0, 0);
    const qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    return QSizeF(width, count * kCellHeight + (count - 1) * kGap);
}

int JurvanVendorsListView::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_data.size());
}

qreal JurvanVendorsListView::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

pf::TableViewCell *JurvanVendorsListView::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                        const pf::IndexPath &indexPath)
{
    pf::TableViewCell *cell = tableView->dequeueReusableCell(cellIdentifier);
    if (!cell) {
        cell = new pf::TableViewCell(cellIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        auto *cellView = new JurvanVendorCellView(QRectF(0, 0, bounds().width(), kCellHeight), cell->contentView());
        cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleBottomMargin);
        cellView->setTag(kCellViewTag);
        cellView->iconButton()->setUserInteractionEnabled(false);
        cellView->setDelegate(this);
    }
    auto *cellView = qobject_cast<JurvanVendorCellView *>(cell->contentView()->viewWithTag(kCellViewTag));
    if (cellView && indexPath.row() < m_data.size())
        cellView->setVendor(m_data.at(indexPath.row()));
    return cell;
}

void JurvanVendorsListView::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                                     const pf::IndexPath &)
{
    cell->setBackgroundColor(tableView->backgroundColor());
    if (auto *cellView = qobject_cast<JurvanVendorCellView *>(cell->contentView()->viewWithTag(kCellViewTag))) {
        cellView->setFrame(QRectF(0, 0, cell->contentView()->bounds().width(), kCellHeight));
        cellView->setBackgroundColor(tableView->backgroundColor());
    }
}

void JurvanVendorsListView::vendorCellViewTextButtonTapped(JurvanVendorCellView *cellView)
{
    if (auto *delegate = m_delegate.get())
        delegate->vendorsListViewDidSelectVendorText(this, cellView->vendor());
}
