/*
 * Declares a paged list of one coupon's claimers with an editable notify flag on top. The coupon
 * object carries the current choice, m_notify the value it is compared with, and m_upDateOperation
 * marks a save in progress. Pages go through pageArrived into the base class's rows, from which
 * the counts are refreshed.
 */
#pragma once

#include "Core/API/Commerce/CouponListReply.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/UI/Controls/Switch.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/Coupon/CouponClaimersRules.h"
#include "ViewControllers/Coupon/JurvanCouponListBaseViewController.h"
#include "ViewControllers/Shared/CouponCells/JurvanCouponUserTableViewCellDelegate.h"

#include <QPointer>

#include <memory>
#include <optional>

class JurvanCoupon;

// Who claimed one coupon, for its shop owner: the switch "message me on every claim", how many
// claimed and used it, and one row per claimed number, 20 a page. The switch is saved when the
// owner leaves, only when it differs from what the screen first showed; a refusal puts it back
// and keeps the screen. A row opens the claimer's home, its message icon a conversation.
class CouponNumberPickedUserListViewController : public JurvanCouponListBaseViewController,
                                                 public JVDragFooterViewDelegate,
                                                 public JurvanCouponUserTableViewCellDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("领取优惠券用户列表");
    static inline const QString SwitchText = QStringLiteral("用户领取该劵后,给您发消息提示");
    static inline const QString SavingToast = QStringLiteral("保存设置中...");
    static inline const QString SaveFailedToast = QStringLiteral("修改失败");
    static inline const QString NotifyParam = QStringLiteral("notify");
    // The switch row ends at 10 + 44 = 54, which leaves 20 points before the counts begin at 74.
    static constexpr qreal kSwitchRowTop = 10;
    static constexpr qreal kSwitchRowHeight = 44;
    static constexpr qreal kCountsTop = 74;
    static constexpr qreal kCountsGap = 1.5;
    static constexpr qreal kTextLeft = 15;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;

    explicit CouponNumberPickedUserListViewController(QObject *parent = nullptr);
    // initWithCoupon:
    explicit CouponNumberPickedUserListViewController(const std::shared_ptr<JurvanCoupon> &coupon,
                                                      QObject *parent = nullptr);
    ~CouponNumberPickedUserListViewController() override;

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    // Both counts stay 0 until the first page arrives and are recomputed with every good page.
    quint64 pickedUsersCount() const { return m_pickedUsersCount; }
    quint64 usedUsersCount() const { return m_usedUsersCount; }
    bool isNoMore() const { return m_paged.isNoMore(); }
    // True from the start of updateCoupon's request until saveAnswered drops the operation.
    bool isSaving() const { return m_upDateOperation != nullptr; }
    // Null until the first header is built. Each rebuild makes a new switch, so the pointer should
    // not be kept across page loads.
    pf::Switch *swi() const { return m_swi; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }

    // This and the two fetches below read the coupon's id without a null check. viewDidLoad makes
    // sure of a coupon with an id before it calls them.
    void getCoupon();
    void fetchData();
    void fetchMoreData();
    // Changes the flag in memory and sends nothing; the request waits until the owner leaves.
    void dealswitch();
    void updateCoupon();
    void navigationLeftButtonTapped() override;
    // One count line: head, the count right-aligned in a four-digit slot, tail.
    pf::View *countViewWithHeadHint(const QString &head, quint64 count, const QColor &countColor, const QString &tail,
                                    const QFont &font);

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;
    void couponUserTableViewCellDidClickMessageIcon(JurvanCouponUserBaseTableViewCell *cell) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

private:
    // With first set the rows are replaced and the total is taken over; otherwise the page is
    // appended. No value means failure and changes neither.
    void pageArrived(const std::optional<CouponListReply::ClaimerPage> &page, bool first);
    void reloadTableView();
    pf::View *tableHeaderView();
    void saveAnswered(bool accepted);
    // Gives an empty string when the row has nobody to open, which both the row tap and the
    // message icon treat as a stop.
    QString otherUserIdAt(int row) const;
    void pop();

    // Shared with whoever passed it in, so a toggle shows there too until getCoupon replaces it
    // with a fresh record.
    std::shared_ptr<JurvanCoupon> m_coupon;
    qint32 m_total = 0;
    quint64 m_pickedUsersCount = 0;
    quint64 m_usedUsersCount = 0;
    // What the switch first showed; leaving saves only a difference from it.
    std::optional<bool> m_notify;
    // Turns null when the header holding the switch is destroyed, so saveAnswered tests it before
    // use.
    QPointer<pf::Switch> m_swi;
    // The coupon request, cancelled by the destructor.
    WelmRequestOperation::Ptr m_upCouponOperation;
    // Non-null only while a save runs, so it has to be reset as soon as the answer is in.
    WelmRequestOperation::Ptr m_upDateOperation;
    // Holds the cursor, the no-more mark and the footer. Its callbacks capture this object, which
    // owns it.
    PagedTableList m_paged;
};
