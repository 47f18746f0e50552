/*
 * Declares a table page that keeps the shop and two flags itself, while the coupons live in the
 * base class. The form should be in place before the view loads, since loading reads it for the
 * header and the first fetch. After that, fetchData and the private notification handlers alter
 * the list, and reloadTableView brings the flag and the table into line with it.
 */
#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/Coupon/JurvanCouponListBaseViewController.h"

#include <memory>

class JurvanShop;

// A shop owner's valid coupons: "添加优惠券" (when the platform opened the shop's coupons),
// the coupons (or "空"), and the way to the expired ones. It follows the editors: a coupon
// created, changed or deleted brings the stack back here and updates the rows.
class CouponManagementListViewController : public JurvanCouponListBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString Title = QStringLiteral("管理优惠券");
    static inline const QString AddText = QStringLiteral("添加优惠券");
    static inline const QString AddClosedText = QStringLiteral("添加优惠券（需管理员开通）");
    static inline const QString OutdatedText = QStringLiteral("已过期优惠券");
    static inline const QString SectionTitle = QStringLiteral("已添加的优惠券");
    static inline const QString EmptyText = QStringLiteral("空");
    // Kept apart from coupon cells' identifiers so that the placeholder is reused only as a
    // placeholder.
    static inline const QString EmptyIdentifier = QStringLiteral("CellIdentifierNon");

    explicit CouponManagementListViewController(QObject *parent = nullptr);
    // initWithForm:
    explicit CouponManagementListViewController(const std::shared_ptr<JurvanShop> &form, QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    pf::CodingPtr formRecord() const;
    // Takes any record, but keeps only a JurvanShop; another type clears the form.
    void setFormRecord(const pf::CodingPtr &record);
    bool shouldShowNonCell() const { return m_shouldShowNonCell; }

    // Requires a form, as its id is read without a test.
    void fetchData();
    void reloadTableView();
    void handleAddCouponTap();
    void handleOutdatedCouponTap();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

private:
    void addObservers();
    void returnHere();
    void didCreateCoupon(const pf::Notification &notification);
    void didUpdateCoupon(const pf::Notification &notification);
    void didDeleteCoupon(const pf::Notification &notification);

    // Also handed to the pages for adding and for expired coupons; may be null.
    std::shared_ptr<JurvanShop> m_form;
    // True while the single placeholder row replaces the coupons. It is false before the first
    // reload, so an unloaded list shows no placeholder.
    bool m_shouldShowNonCell = false;
    // Set at the first registration and not cleared afterwards.
    bool m_addedObserver = false;
};
