#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanUser;

namespace pf {
class Notification;
} // namespace pf

// The signed-in user's own home ("个人中心"): a grouped list whose rows lead to what the user
// liked, commented on and posted, the favourite shops, the drafts box and the block list. A row
// opens its screen by class name, so a row whose screen is not in the application opens nothing.
// A tap on the header opens the profile editor; a newly stored user is shown at once.
// Built so far: the rows and the header's avatar, level line and description; the score and
// sign-in, the commerce grid, the message button and the square style's column rows are still
// to come.
class UserHomeViewController : public JVBaseViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr user READ userRecord WRITE setUserRecord)

public:
    static inline const QString DraftsRowText = QStringLiteral("草稿箱");

    explicit UserHomeViewController(QObject *parent = nullptr);
    ~UserHomeViewController() override;

    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    void setUser(const std::shared_ptr<JurvanUser> &user) { m_user = user; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    JurvanTableViewDataSource &rows() { return m_rows; }
    JurvanUserHomeTableHeaderView *headerView() const { return m_headerView; }

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    void navigationLeftButtonTapped();
    void reloadTableView();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    pf::CodingPtr userRecord() const;
    void setUserRecord(const pf::CodingPtr &record);
    void addSection(qreal headerHeight, const QList<std::shared_ptr<JurvanRow>> &rows);
    std::shared_ptr<JurvanRow> row(const QString &text, const char *icon, std::function<void()> open) const;
    void push(std::unique_ptr<pf::ViewController> screen, bool hidesBottomBar = true);
    void openMessages(const QString &title, int requestType);
    void openDraftBox();
    void openProfileEditor();
    void userDidStore(const pf::Notification &notification);
    JurvanUserHomeTableHeaderView *header();

    std::shared_ptr<JurvanUser> m_user;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<JurvanUserHomeTableHeaderView> m_headerView;
    JurvanTableViewDataSource m_rows;
};
