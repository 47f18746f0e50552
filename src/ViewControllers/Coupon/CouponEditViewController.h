#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "ViewControllers/Coupon/JurvanCouponCreativeBaseViewController.h"

#include <memory>

class JurvanCoupon;

// Changes or deletes a shop's coupon: the form filled from the coupon, its flash-sale start
// locked. A save sends only when something changed (else it leaves, with the preview above it);
// an accepted change or deletion ("code" 0) is announced for the shop's coupon list.
class CouponEditViewController : public JurvanCouponCreativeBaseViewController, public pf::AlertViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr coupon READ couponRecord WRITE setCouponRecord)

public:
    static inline const QString Title = QStringLiteral("编辑优惠券信息");
    static inline const QString DeleteQuestion = QStringLiteral("确认删除吗");
    static inline const QString DeletingToast = QStringLiteral("删除中…");
    static inline const QString DeleteFailedToast = QStringLiteral("删除失败");
    static inline const QString NoIdAlert = QStringLiteral("数据异常");

    explicit CouponEditViewController(QObject *parent = nullptr);
    // initWithCoupon:
    explicit CouponEditViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent = nullptr);

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    pf::CodingPtr couponRecord() const;
    void setCouponRecord(const pf::CodingPtr &record);
    bool isDeleting() const { return m_deleting; }

    JurvanCouponDraft couponDraft() const override;
    void previewButtonTapped() override;
    void saveButtonTapped() override;
    void deleteButtonTapped() override;
    void performUpdate();
    void updateCouponIfNeeded();
    void deleteCoupon();
    bool shouldUpdateDraft(const JurvanCouponDraft &draft) const;
    bool shouldUpdateImagesOfCouponDraft(const JurvanCouponDraft &draft) const;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    void clickedButtonAtIndex(pf::AlertView *alert, int index) override;

protected:
    void loadScrollSubviews() override;
    void loadFlashsaleSection() override;
    void viewDidLoad() override;
    void uploadSucceed(const pf::Notification &notification) override;
    void uploadFailed(const pf::Notification &notification) override;

private:
    void addObservers();
    void reloadCoupon();
    void leaveUnchanged();

    std::shared_ptr<JurvanCoupon> m_coupon;
    bool m_addedObserver = false;
    bool m_deleting = false;
};
