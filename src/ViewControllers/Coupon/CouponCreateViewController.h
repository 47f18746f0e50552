#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Coupon/JurvanCouponCreativeBaseViewController.h"

#include <memory>

class JurvanShop;

// A new coupon of a shop: the whole form with "预览" and "保存". An accepted coupon is
// announced (JurvanCCCreateViewControllerDidCreateCouponNotification) for the shop's coupon
// list, which closes the editing; a preview's "保存" saves here too.
class CouponCreateViewController : public JurvanCouponCreativeBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    explicit CouponCreateViewController(QObject *parent = nullptr);
    // initWithFrom:
    explicit CouponCreateViewController(const std::shared_ptr<JurvanShop> &form, QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);

    JurvanCouponDraft couponDraft() const override;
    void previewButtonTapped() override;
    void saveButtonTapped() override;
    void performCreate();
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;

protected:
    void loadScrollSubviews() override;
    void viewDidLoad() override;
    void uploadSucceed(const pf::Notification &notification) override;
    void uploadFailed(const pf::Notification &notification) override;

private:
    void addObservers();
    void createCoupon();

    std::shared_ptr<JurvanShop> m_form;
    bool m_addedObserver = false;
};
