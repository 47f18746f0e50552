#pragma once

#include "Core/API/Commerce/CouponListReply.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/Coupon/JurvanCouponListBaseViewController.h"

#include <memory>
#include <optional>

class JurvanShop;

// "优惠券": a shop's valid coupons in flash-sale rows, one section; a row opens the coupon's
// detail. The list loads on opening and again whenever a detail page reports, on leaving, that
// its coupon changed phase. The rows on screen stay until a reply replaces them; a failed or
// refused reply keeps them and says "获取数据失败".
class CouponListViewController : public JurvanCouponListBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString Title = QStringLiteral("优惠券");
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString UpdateNotification = QStringLiteral("Notification_UpDataCouponList");
    static inline const QString DetailPageClassName = QStringLiteral("CouponDetailViewController");
    static constexpr qreal kHeaderFooterHeight = 10;

    explicit CouponListViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    void setForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);

    void fetchMoreCoupons();
    void reloadTableView();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

private:
    void addObservers();
    void couponsArrived(const std::optional<CouponListReply::Coupons> &coupons);

    std::shared_ptr<JurvanShop> m_form;
    bool m_addedObserver = false;
    // Only the latest load's reply is shown.
    int m_ticket = 0;
};
