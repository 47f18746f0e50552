#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"

#include <QJsonValue>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class CouponSharing;
class JurvanCoupon;
class JurvanShop;
class ReplyVerdict;

namespace pf {
class Error;
} // namespace pf

// The page a user shows the merchant: the coupon's title and state, its number (tap to copy),
// the QR code of the number and the shop's card. It asks the server for the number's current
// instance first ("coupon/inst") and shows the number and code of that reply; a copy past its
// last day only says "优惠券已过期" and closes. This page serves a shop page that lies beneath:
// the card returns to it, the title opens the number page inside the shop. Shared like every
// coupon page, a sent text message counting.
class CouponNumberQRCodeViewController : public JVBaseViewController,
                                         public pf::TableViewDataSource,
                                         public pf::TableViewDelegate,
                                         public JurvanShopCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop READ shopRecord WRITE setShopRecord)

public:
    static inline const QString Title = QStringLiteral("优惠券详情");
    static inline const QString FetchingText = QStringLiteral("正在获取二维码");
    static inline const QString FailedText = QStringLiteral("获取二维码失败");
    static inline const QString ExpiredText = QStringLiteral("优惠券已过期");
    static inline const QString ExpiredButton = QStringLiteral("好的");
    static inline const QString CheckPageClassName = QStringLiteral("CouponNumberCheckViewController");
    enum Section { TitleSection = 0, NumberSection = 1, ShopSection = 2 };
    static constexpr qreal kStateRowHeight = 35;
    static constexpr qreal kNumberRowHeight = 44;
    static constexpr QRectF kShareButtonFrame {280, 10, 25, 25};

    // The page keeps a copy of the coupon.
    explicit CouponNumberQRCodeViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent = nullptr);
    // Opened by number alone (a push notification): nothing shows until the server answers.
    explicit CouponNumberQRCodeViewController(const QString &couponNum, QObject *parent = nullptr);
    ~CouponNumberQRCodeViewController() override;

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    QString couponNum() const { return m_couponNum; }
    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    pf::CodingPtr shopRecord() const;
    void setShopRecord(const pf::CodingPtr &record);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }

    void checkCouponNumberWithNum(const QString &num);
    void reloadTableView();
    void alertInvalid();
    void navigationLeftButtonTapped();
    // The coupon's share panel.
    void navigationRightButtonTapped();
    CouponSharing *sharing() const { return m_sharing; }

    // Opening the shop and the number page; the variant without a shop page beneath replaces them.
    virtual void performPushToShop();
    virtual void performCouponNumberCheck();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;
    void shopCellLetterButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // The number page to push and the shop it gets, by the variant.
    void pushCheckPage(const QString &className, bool withShop);

private:
    void loadNavigationBar();
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);
    void loadTableView();
    void couponInstanceArrived(const ReplyVerdict &verdict);
    pf::TableViewCell *plainCell(pf::TableView *tableView, const QString &identifier);
    pf::TableViewCell *shopCell(pf::TableView *tableView);
    qreal shopRowHeight() const;

    std::shared_ptr<JurvanCoupon> m_coupon;
    QString m_couponNum;
    std::shared_ptr<JurvanShop> m_shop;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    CouponSharing *m_sharing;
};
