#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Coupon/JurvanCouponBaseViewController.h"
#include "ViewControllers/Shared/ShopCells/JurvanCouponShopCell.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanShop;

namespace pf {
class GestureRecognizer;
} // namespace pf

// A claimed coupon in full, as it was handed over: the shop's card, the coupon's body, its
// state and, while unused, its number (tap to copy) with the hint to show the page to the
// merchant. It asks the server for nothing about the coupon; only the shop is fetched when the
// caller gave none. This page serves a shop page that lies beneath: the card returns to it.
class CouponNumberCheckViewController : public JurvanCouponBaseViewController, public JurvanShopCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop READ shopRecord WRITE setShopRecord)

public:
    static inline const QString Title = QStringLiteral("查看优惠券");
    static inline const QString HintText = QStringLiteral("向商家出示该页面或电子券码，即可享受优惠");
    static constexpr qreal kStateFontSize = 17;

    explicit CouponNumberCheckViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    pf::CodingPtr shopRecord() const;
    void setShopRecord(const pf::CodingPtr &record);
    JurvanCouponShopCell *shopCell() const { return m_shopCell; }

    virtual void handleShopCellTap(pf::GestureRecognizer *recognizer);
    void handleCouponCodeTap(pf::GestureRecognizer *recognizer);
    void getShopData();

    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;
    void shopCellLetterButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;

protected:
    void loadScrollSubviews() override;
    void viewDidLoad() override;

private:
    void loadShopCell();
    void loadStatusView();
    void loadCouponCodeActionView();
    void loadPlaceholderView();
    void shopArrived(const std::shared_ptr<JurvanShop> &shop);

    std::shared_ptr<JurvanShop> m_shop;
    QPointer<JurvanCouponShopCell> m_shopCell;
};
