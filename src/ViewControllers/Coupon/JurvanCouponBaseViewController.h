#pragma once

#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/Coupon/JurvanCouponCountView.h"
#include "ViewControllers/Coupon/JurvanCouponCountViewDelegate.h"
#include "ViewControllers/Coupon/JurvanCouponDetailView.h"

#include <QPointer>

#include <memory>

class CouponSharing;
class JurvanCoupon;
class JurvanTimerView;
class JurvanTimerViewDelegate;

namespace pf {
class GestureRecognizer;
} // namespace pf

// The base of the pages that show one coupon as a stack: a 20-point gap for a coupon without
// pictures, the coupon's body, the claim bar pinned to the foot of the screen (subclasses load
// it), the share button and the whole coupon share (CouponSharing), and the merchant pages' two
// action rows. Subclasses fill the row and claim-bar hooks.
class JurvanCouponBaseViewController : public JurvanScrollViewController, public JurvanCouponCountViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kNonimageGapHeight = 20;
    static inline const QString ShareButtonImage = QStringLiteral("image_button_share.png");

    explicit JurvanCouponBaseViewController(QObject *parent = nullptr);
    // initWithCoupon:
    explicit JurvanCouponBaseViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent = nullptr);

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    virtual void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);

    JurvanCouponCountView *couponCountView() const { return m_couponCountView; }
    pf::View *nonimageGapHeaderView() const { return m_nonimageGapHeaderView; }
    JurvanCouponDetailView *couponDetailView() const { return m_couponDetailView; }
    CouponSharing *sharing() const { return m_sharing; }

    // Shows the current coupon again in the stack and the claim bar, also the same record.
    virtual void reloadCouponWithPicked(bool picked);

    void navigationLeftButtonTapped() override;
    void navigationRightButtonTapped() override;

    virtual void handleCheckPlacedTap(pf::GestureRecognizer *recognizer) { (void)recognizer; }
    virtual void handleEditTap(pf::GestureRecognizer *recognizer) { (void)recognizer; }

protected:
    void loadNavigationRightButton() override;
    void loadScrollSubviews() override;
    void viewDidLoad() override;

    void loadNonimageGapView();
    void loadCouponDetailView();
    // In the root view, not the scroll view: centred, its foot on the screen's foot.
    void loadCouponCountView();
    void loadCheckPlacedActionView();
    void loadEditActionView();
    // A countdown to the start of claiming, as wide as the form, appended and started.
    JurvanTimerView *loadStartCountdownView(qint32 seconds, JurvanTimerViewDelegate *delegate);
    // Cancels the request in flight and pops the page.
    void leave();

private:
    pf::View *tappableRow(const QString &text, bool disclosure, const std::function<void(pf::GestureRecognizer *)> &tap);

    std::shared_ptr<JurvanCoupon> m_coupon;
    QPointer<JurvanCouponCountView> m_couponCountView;
    QPointer<pf::View> m_nonimageGapHeaderView;
    QPointer<JurvanCouponDetailView> m_couponDetailView;
    CouponSharing *m_sharing;
};
