/*
 * Declares the card list screen, which acts as data source and delegate of its own table. Replies
 * and removal notifications change m_memberForms, and the table methods read it back through
 * MemberCardRows when the table asks for rows.
 */
#pragma once

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/Seller/Member/MemberCardRows.h"

#include <QPointer>

#include <optional>

namespace pf {
class Notification;
class TableView;
} // namespace pf

// "我的会员卡": the shops whose membership the user holds, one card each, fetched once when the
// screen opens. A card opens its detail; a membership ended there drops its card here.
class MyMemberCardListViewController : public JurvanNavigationBarBaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("我的会员卡");
    static inline const QString FetchingText = QStringLiteral("正在获取数据...");
    static inline const QString FailedText = QStringLiteral("获取数据失败，请稍后重试...");
    static constexpr qreal kTopInset = 20;

    explicit MyMemberCardListViewController(QObject *parent = nullptr);
    ~MyMemberCardListViewController() override;

    // A reference to the live list: a later reply or removal changes what the caller sees.
    const MemberCardRows::Shops &memberForms() const { return m_memberForms; }
    pf::TableView *tableView() const { return m_tableView; }

    void fetchMoreData();
    // Takes the shop from the notification's object and drops its card; without a match nothing
    // changes.
    void memberRemovedSucceed(const pf::Notification &notification);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // No value means the fetch failed; an empty list is a valid answer with no cards.
    void cardsArrived(const std::optional<MemberCardRows::Shops> &shops);

    // Card indexes point into this list, so whoever changes it must reload the table.
    MemberCardRows::Shops m_memberForms;
    // Null before viewDidLoad and after the table is destroyed.
    QPointer<pf::TableView> m_tableView;
};
