#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/View.h"
#include "UICommon/Popover/JurvanPopoverViewDelegate.h"

#include <QPointer>
#include <QStringList>

namespace pf {
class TableView;
} // namespace pf

// A small menu that drops from a point: a rounded box with a one-column list of titles and a
// triangle above it pointing at the point, over a clear mask that closes it when tapped. It
// fades in and out. The triangle sits beside the box in the host view, since a view here cannot
// draw outside its own rectangle. After it closed, whoever made the popover owns it again.
// GUI thread.
class JurvanPopoverView : public pf::View, private pf::TableViewDataSource, private pf::TableViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal RowHeight = 45;
    static constexpr double FadeDuration = 0.25;
    static constexpr qreal CornerRadius = 2.5;
    static constexpr qreal SeparatorInset = 10;

    JurvanPopoverView(const QSizeF &size, const QStringList &titles, QWidget *parent = nullptr);
    ~JurvanPopoverView() override;

    JurvanPopoverViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanPopoverViewDelegate *delegate) { m_delegate = delegate; }
    QStringList titles() const { return m_titles; }
    bool isScrollEnabled() const;
    void setScrollEnabled(bool enabled);
    pf::TableView *tableView() const { return m_tableView; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::View *maskView() const { return m_maskView; }

    QRectF showFrameWithPoint(const QPointF &point, const QRectF &boundary) const;
    void showPopoverAtPoint(const QPointF &point, pf::View *hostView);
    void dismissPopover();
    void maskViewTapped() { dismissPopover(); }

private:
    void fade(qreal from, qreal to, std::function<void(bool finished)> completion);
    void placeTriangle(qreal pointX);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    QStringList m_titles;
    pf::DelegatePointer<JurvanPopoverViewDelegate> m_delegate;
    pf::TableView *m_tableView = nullptr;
    QPointer<pf::ImageView> m_imageView;
    QPointer<pf::View> m_maskView;
};
