#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// What the two column pickers share: the bar ("选择栏目", "取消" at the left) over a plain table
// of names, 45 pt a row, each row marked when its item is the current choice, and the mark of
// the row tapped last. The picker supplies the rows and hears the taps; it never closes itself.
class ColumnPickerList : public QObject, public pf::TableViewDataSource, public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("选择栏目");
    static constexpr qreal kRowHeight = 45;

    struct Rows
    {
        std::function<int()> count;
        std::function<QString(int row)> name;
        std::function<bool(int row)> isCurrent;
    };

    ColumnPickerList(Rows rows, std::function<void(int row)> tapped, std::function<void()> cancelled,
                     QObject *parent = nullptr);

    // The picker's root view: skin colour "l", the bar at the top, the table below it.
    pf::View *makeRootView();
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    // The row tapped last; none before the first tap.
    const std::optional<pf::IndexPath> &indexPath() const { return m_indexPath; }

    void cancel();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

private:
    void setMarked(const pf::IndexPath &indexPath, bool marked);

    Rows m_rows;
    std::function<void(int)> m_tapped;
    std::function<void()> m_cancelled;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    std::optional<pf::IndexPath> m_indexPath;
};
