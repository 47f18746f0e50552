#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Launch/JurvanVendorCellViewDelegate.h"
#include "ViewControllers/Launch/JurvanVendorsListViewDelegate.h"

#include <QList>

#include <memory>

class JurvanVendor;

namespace pf {
class TableView;
} // namespace pf

// The social vendors as one large button each (45 high, 15 apart, in a table that does not
// scroll); a tap anywhere on a row reports its vendor.
class JurvanVendorsListView : public pf::View,
                              public pf::TableViewDataSource,
                              public pf::TableViewDelegate,
                              public JurvanVendorCellViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kCellHeight = 45;
    static constexpr qreal kRowHeight = 60;
    static constexpr qreal kGap = 15;
    static constexpr int kCellViewTag = 140826120;

    explicit JurvanVendorsListView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanVendorsListView() override;

    QList<std::shared_ptr<JurvanVendor>> data() const { return m_data; }
    // An equal list (element by element) changes nothing; otherwise the table reloads on a
    // later turn.
    void setData(const QList<std::shared_ptr<JurvanVendor>> &data);
    pf::TableView *tableView() const { return m_tableView; }
    JurvanVendorsListViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanVendorsListViewDelegate *delegate) { m_delegate = delegate; }
    // Also the table's and every visible row's.
    void setBackgroundColor(const QColor &color);

    // Zero for no vendors; else the width asked (the application frame's when 0) and
    // n × 45 + (n − 1) × 15.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void vendorCellViewTextButtonTapped(JurvanVendorCellView *cellView) override;

    // How many times the table was reloaded (for the curious).
    int reloadCount() const { return m_reloadCount; }

private:
    pf::TableView *m_tableView;
    QList<std::shared_ptr<JurvanVendor>> m_data;
    pf::DelegatePointer<JurvanVendorsListViewDelegate> m_delegate;
    int m_reloadCount = 0;
};
