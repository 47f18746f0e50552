#pragma once

#include "Core/API/FacadeBase/UncertainSend.h"
#include "Platform/Foundation/Timer.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "UICommon/Countdown/JurvanTimerViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Coupon/JurvanCouponBaseViewController.h"

#include <QJsonValue>

#include <optional>

class CouponLocationUpdater;
class ReplyVerdict;
class QJsonObject;
namespace pf {
class Error;
}

// What the two coupon pages a buyer claims from share: loading the coupon through the
// pull-to-refresh header on every appearance and return to the foreground, the flash-sale slot
// (countdown to the start, 30 s of the start prompt, countdown to the end, the ended bar), the
// claim with its gates in order (a claim under way, a coupon already claimed here, sign-in,
// location permission, phone binding, then "coupon/get", waiting for a location when the coupon
// needs one), the location refresh, and the list notification on leaving after a phase change.
// A claim whose answer is lost is looked for among the user's numbers before anything else: a
// number found is the claim's; only none found lets the button claim again, and a look that
// failed is made again by the next tap.
// The column's page adds the shop card; the shop's page leaves out what a shop page below gives.
class CouponClaimDetailViewController : public JurvanCouponBaseViewController,
                                        public PagedTableListDelegates,
                                        public JurvanTimerViewDelegate
{
    Q_OBJECT

public:
    static inline const QString UpdateCouponListNotification = QStringLiteral("Notification_UpDataCouponList");
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString LoadFailedText = FetchTexts::Failed;
    static inline const QString LocatingText = QStringLiteral("正在获取您的位置信息...");
    static inline const QString LocationFailedText = QStringLiteral("获取当前位置失败，请稍后重试");
    static inline const QString ClaimFailedText = QStringLiteral("领取失败");
    static inline const QString CheckingText = QStringLiteral("网络异常，正在确认是否已领取...");
    static inline const QString UncheckedText = QStringLiteral("未能确认是否已领取，请点击按钮再次确认");
    static inline const QString ExpiredText = QStringLiteral("优惠券已过期");
    static inline const QString EndedText = QStringLiteral("本次活动已结束");
    static constexpr qreal kSlotHeight = 33;
    static constexpr qreal kNoSaleSpacerHeight = 10;
    static constexpr qreal kBottomSpacerHeight = 70;
    static constexpr std::chrono::seconds kStartPromptDelay{30};

    explicit CouponClaimDetailViewController(QObject *parent = nullptr);
    ~CouponClaimDetailViewController() override;

    QString couponId() const { return m_couponId; }
    void setCouponId(const QString &couponId) { m_couponId = couponId; }
    const std::shared_ptr<JurvanCoupon> &pickedCouponNumber() const { return m_pickedCouponNumber; }
    bool hasPickedCouponNumber() const { return m_pickedCouponNumber != nullptr; }
    bool isUpdataCouponList() const { return m_isUpdataCouponList; }
    bool isRefreshing() const { return m_refresh.isRefreshing(); }
    bool isPickingCoupon() const { return m_isPickingCoupon; }
    bool shouldPickCoupon() const { return m_shouldPickCoupon; }
    JurvanTimerView *timerView() const { return m_timerView; }
    pf::View *flashSaleSlot() const { return m_flashSaleSlot; }
    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_refresh.header(); }
    CouponLocationUpdater *locationUpdater() const { return m_locationUpdater; }

    void pullTableViewToRefresh();
    void getCouponInfoWithToastHidden(bool hidden);
    void resetTableRefreshSubview();
    void setCouponViewsHidden(bool hidden);
    void rearrangeScrollView() override;
    void alertInvalid();

    void couponCountViewTappedButton(JurvanCouponCountView *view) override;
    void startTimerIsOver() override;
    void endtTimerIsOver() override;
    void timerIsOver();
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void navigationLeftButtonTapped() override;
    void viewDidEndPopover() override;

protected:
    void loadView() override;
    void loadScrollSubviews() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The views above the flash-sale slot (the column's page: the shop card).
    virtual void loadLeadingScrollSubviews() {}
    // Whether a coupon without a flash sale keeps a 10-point spacer where the countdown would be.
    virtual bool keepsSpacerWithoutSale() const = 0;
    // Whether a reply that says the coupon has expired is announced and not used.
    virtual bool refusesExpiredReply() const { return false; }
    // After a reply gave the coupon.
    virtual void couponDidLoad() {}
    // The coupon-number page after a claim.
    virtual void pushCouponNumberPage(const std::shared_ptr<JurvanCoupon> &couponNumber) = 0;

    void showToast(const QString &text);
    void showBusyToast(const QString &text);
    PagedTableList &pagedTableList() override { return m_refresh; }

private:
    void loadFlashSaleSlot();
    pf::View *endActivityView() const;
    void removeFlashSaleSlot();
    void startCountdown(qint64 seconds, qint32 type);
    void couponInfoArrived(bool hidden, const ReplyVerdict &answer);
    void claimCoupon();
    void getCouponNumberWithLocationStr(const QString &location);
    void claimMoved(UncertainSend::State state);
    void numberTaken(const std::shared_ptr<JurvanCoupon> &number);
    void claimEnded(const QString &text);
    void bindPhone();
    void didBind();
    void maybeUpdateLocation();
    void locationArrived(const QString &location);
    void getLocationFailed();
    void addObservers();
    void postListUpdateOnce();

    QString m_couponId;
    std::shared_ptr<JurvanCoupon> m_pickedCouponNumber;
    QPointer<JurvanTimerView> m_timerView;
    QPointer<pf::View> m_flashSaleSlot;
    // Its refresh side only: the page shows one coupon.
    PagedTableList m_refresh{{[this] { getCouponInfoWithToastHidden(false); }, {}, {}, {}}};
    pf::Timer m_timer;
    CouponLocationUpdater *m_locationUpdater;
    qint32 m_recordRemainSeconds = 0;
    bool m_isUpdataCouponList = false;
    bool m_isPickingCoupon = false;
    bool m_shouldPickCoupon = false;
    bool m_addedObserver = false;
    std::unique_ptr<UncertainSend> m_claim;
    // The number the claim's answer gave or the look for a lost one found; the words of a refusal.
    std::shared_ptr<JurvanCoupon> m_foundNumber;
    QString m_refusalText;
};
