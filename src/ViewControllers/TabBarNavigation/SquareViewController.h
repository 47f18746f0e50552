#pragma once

#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/TabBarNavigation/SquareCellDelegate.h"

#include <QList>

#include <memory>

class JurvanClip;

// The Square tab (column type 18): the application's columns that found no tab, two squares to
// a row. Its list comes from the start-up call with the parts "hl;counts;navi" (the tab-bar
// filter of the columns, JurvanSDLibraryColumns::tabBarNaviClipsWithColumnsData) and the new
// counts of that reply are taken over; a chosen square opens its column (ColumnOpener). A failed
// or unusable reply keeps the squares shown and says "获取数据失败".
class SquareViewController : public JurvanTableViewController, public SquareCellDelegate
{
    Q_OBJECT

public:
    static inline const QString StartupParts = QStringLiteral("hl;counts;navi");

    explicit SquareViewController(QObject *parent = nullptr);

    const QList<std::shared_ptr<JurvanClip>> &columns() const { return m_columns; }
    void loadColumns();
    // Takes the start-up reply: answers whether it held a column list.
    bool takeStartupReply(const QJsonValue &reply);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void squareCellDidSelectClip(SquareCell *cell, const std::shared_ptr<JurvanClip> &clip) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

private:
    QList<std::shared_ptr<JurvanClip>> m_columns;
};
