#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Coupon/CouponClaimDetailViewController.h"
#include "ViewControllers/Shared/ShopCells/JurvanCouponShopCell.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"

class JurvanShop;

// The buyer's coupon page of the coupon column and of the coupon articles: the issuing shop's
// card on top (open the shop, call it, message its owner), then what every claiming page shows.
// A claim opens the coupon number's page in its shop variant, handing over the shop.
class CouponFeedDetailViewController : public CouponClaimDetailViewController, public JurvanShopCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr coupon READ couponRecord WRITE setCouponRecord)
    Q_PROPERTY(pf::CodingPtr ownerShop READ ownerShopRecord WRITE setOwnerShopRecord)

public:
    static inline const QString ClassName = QStringLiteral("CouponFeedDetailViewController");
    static inline const QString CouponNumberPageClassName = QStringLiteral("CouponNumberQRCodeShopViewController");
    static inline const QString NoShopIdText = QStringLiteral("数据异常");

    explicit CouponFeedDetailViewController(QObject *parent = nullptr);
    // initWithCouponId:
    explicit CouponFeedDetailViewController(const QString &couponId, QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &ownerShop() const { return m_ownerShop; }
    void setOwnerShop(const std::shared_ptr<JurvanShop> &shop) { m_ownerShop = shop; }
    JurvanCouponShopCell *shopCell() const { return m_shopCell; }

    pf::CodingPtr couponRecord() const;
    void setCouponRecord(const pf::CodingPtr &record);
    pf::CodingPtr ownerShopRecord() const;
    void setOwnerShopRecord(const pf::CodingPtr &record);

    void reloadCouponWithPicked(bool picked) override;
    void handleShopCellTap();
    void fetchShopData();
    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;
    void shopCellLetterButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;

protected:
    void loadLeadingScrollSubviews() override;
    bool keepsSpacerWithoutSale() const override { return true; }
    void couponDidLoad() override;
    void pushCouponNumberPage(const std::shared_ptr<JurvanCoupon> &couponNumber) override;

private:
    void getOwnerShop();
    void showShopOnCard();

    std::shared_ptr<JurvanShop> m_ownerShop;
    QPointer<JurvanCouponShopCell> m_shopCell;
};
