#pragma once

#include "Platform/Foundation/Coding.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewDelegate.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanSection;
class JurvanRow;
class JurvanUser;
class WelmRequestOperation;

// The base of users' homes built as a grouped table of sections under the user home header: the
// user shown (given, or fetched by id), the sections a subclass appends in reloadDataSource, the
// centred or the region header, and a home button at the right of the bar. Taps on the header
// and the home button do nothing here.
class UserHomeBaseViewController : public JurvanTableViewController,
                                   public JurvanTableViewDataSourceDelegate,
                                   public JurvanUserHomeTableHeaderViewDelegate
{
    Q_OBJECT

public:
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString HomeButtonImage = QStringLiteral("icon_button_home.png");
    static constexpr float kFailureSeconds = 2;
    static constexpr qreal kTableBottomInset = 30;

    // The region header serves portal builds and applications of several regions.
    static bool usesRegionHeader(const QString &portalId, bool supportMultiRegion);

    explicit UserHomeBaseViewController(QObject *parent = nullptr);
    ~UserHomeBaseViewController() override;

    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    void setUser(const std::shared_ptr<JurvanUser> &user) { m_user = user; }
    QString userId() const { return m_userId; }
    void setUserId(const QString &userId) { m_userId = userId; }

    const JurvanTableViewDataSource::Sections &dataSource() const { return m_rows.dataSource(); }
    std::shared_ptr<JurvanSection> sectionDataSourceForSection(qint64 section) const;
    std::shared_ptr<JurvanRow> rowDataSourceForIndexPath(const pf::IndexPath &indexPath) const;
    // The header shown, or null before the first reload.
    JurvanUserHomeTableHeaderView *shownHeaderView() const { return m_shownHeader; }
    pf::Button *homeButton() const { return m_homeButton; }

    // Rebuilds the sections, reloads the table and refills and installs the header.
    virtual void reloadTableView();
    // Fetches the user by id: the busy toast, "user/info", then the user shown or the failure toast.
    virtual void getUserInfo();
    virtual void navigationRightButtonTapped() {}
    virtual void tableHeaderViewTapped() {}

    void headerViewDidTapCheckinButton(JurvanUserHomeTableHeaderView *headerView) override;
    void headerViewDidTapCreditButton(JurvanUserHomeTableHeaderView *headerView) override;
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    void prepareForPopover() override;

protected:
    // Appends the sections, in display order, after the base emptied them.
    virtual void reloadDataSource(JurvanTableViewDataSource &rows) { (void)rows; }
    // The user of a successful fetch is shown; subclasses do more after it.
    virtual void userDidArrive();

    void loadNavigationBar() override;
    void loadTableView() override;
    void viewDidLoad() override;

private:
    JurvanUserHomeTableHeaderView *header();
    JurvanUserHomeTableHeaderView *makeHeader(bool withRegion);

    std::shared_ptr<JurvanUser> m_user;
    QString m_userId;
    JurvanTableViewDataSource m_rows;
    QPointer<JurvanUserHomeTableHeaderView> m_tableHeaderView;
    QPointer<JurvanUserHomeTableHeaderView> m_regionTableHeaderView;
    QPointer<JurvanUserHomeTableHeaderView> m_shownHeader;
    QPointer<pf::Button> m_homeButton;
    std::weak_ptr<WelmRequestOperation> m_getUserInfoOperation;
};
