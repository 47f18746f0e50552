#pragma once

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QPointer>

// A screen with a table under its navigation bar; the screen is the table's data source and
// delegate (by default: no rows, plain cells "CellIdentifier"). A tap recogniser that ends
// editing is installed switched off, for forms that switch it on while a field is edited.
class JurvanTableViewController : public JurvanNavigationBarBaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static inline const QString DefaultCellIdentifier = QStringLiteral("CellIdentifier");

    explicit JurvanTableViewController(pf::TableView::Style style = pf::TableView::Style::Plain,
                                       QObject *parent = nullptr);
    ~JurvanTableViewController() override;

    pf::TableView::Style style() const { return m_style; }
    pf::TableView *tableView() const { return m_tableView; }
    pf::TapGestureRecognizer *dismissTapGesture() const { return m_dismissTapGesture; }
    // Ends any editing in the screen's view.
    void handleDismissTapGesture();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;
    // Subclasses that add views around the table call this first.
    virtual void loadTableView();

private:
    pf::TableView::Style m_style;
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::TapGestureRecognizer> m_dismissTapGesture;
};
