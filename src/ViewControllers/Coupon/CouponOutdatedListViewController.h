/*
 * Declares a table screen that keeps a shared hold on a shop and lists that shop's expired
 * coupons. The form property passes the shop as a general pf::CodingPtr, so code that knows only
 * property names can fill it, while form() gives the typed pointer. The base class keeps the
 * fetched coupons, and the overrides here decide how they are laid out and opened.
 */
#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Coupon/JurvanCouponListBaseViewController.h"

#include <memory>

class JurvanShop;

// A shop's expired coupons, one row each; a row opens the coupon's page without editing.
class CouponOutdatedListViewController : public JurvanCouponListBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString Title = QStringLiteral("已过期优惠券");
    static constexpr qreal kFirstHeaderHeight = 20;

    explicit CouponOutdatedListViewController(QObject *parent = nullptr);
    // initWithForm:
    explicit CouponOutdatedListViewController(const std::shared_ptr<JurvanShop> &form, QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);

    // Needs a form that is not null. It may be called again: a good reply replaces the list.
    void fetchData();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<JurvanShop> m_form;
};
