/*
 * Builds a coupon page from stacked pieces in a scroll view and keeps its sharing in step with the
 * coupon. Loading adds a gap for a coupon without pictures, then the detail view, and finally lays
 * them out. The count view, the tappable rows and the countdown have loaders that this default
 * loading does not call, so their views may be absent. After a coupon change, setCoupon has to
 * come first and reloadCouponWithPicked second, as only the latter refreshes the views. The share
 * button opens the panel of the CouponSharing object.
 */
#include "ViewControllers/Coupon/JurvanCouponBaseViewController.h"

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "ViewControllers/Coupon/CouponSharing.h"
#include "ViewControllers/Coupon/JurvanCouponCountView.h"
#include "ViewControllers/Coupon/JurvanCouponDetailView.h"

namespace {

const QRectF kShareButtonFrame(280, 10, 25, 25);
constexpr qreal kEditActionGap = 10;

} // namespace

// The sharing object is made here with the page as its parent, so it exists before setCoupon uses
// it in the other constructor.
JurvanCouponBaseViewController::JurvanCouponBaseViewController(QObject *parent)
    : JurvanScrollViewController(QString(), parent), m_sharing(new CouponSharing(this))
{
    setTitle(QStringLiteral("查看优惠券"));
    setLeftNaviButtonType(JVNavigationBar::Back);
}

JurvanCouponBaseViewController::JurvanCouponBaseViewController(const std::shared_ptr<JurvanCoupon> &coupon,
                                                               QObject *parent)
    : JurvanCouponBaseViewController(parent)
{
    setCoupon(coupon);
}

// Page and sharer have to change together, or a share would still send the previous coupon. Views
// already on screen are not touched.
void JurvanCouponBaseViewController::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    m_coupon = coupon;
    m_sharing->setCoupon(coupon);
}

void JurvanCouponBaseViewController::loadNavigationRightButton()
{
    auto *share = new pf::Button(kShareButtonFrame);
    share->setImage(UIImageThemes::imageWithCurrentThemeNamed(ShareButtonImage));
    share->setTitleColor(skinColor(SkinPalette::e));
    share->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(share);
}

void JurvanCouponBaseViewController::loadScrollSubviews()
{
    // The gap goes in before the detail view because subviews are stacked in the order they are
    // added. A null coupon counts as one without pictures.
    if (!m_coupon || !m_coupon->hasImages())
        loadNonimageGapView();
    loadCouponDetailView();
}

void JurvanCouponBaseViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    // Adding subviews does not finish the layout; this places them once the base class has loaded.
    rearrangeScrollView();
}

void JurvanCouponBaseViewController::loadNonimageGapView()
{
    m_nonimageGapHeaderView = headerViewWithOrigin(QPointF(), kNonimageGapHeight);
    addCustomScrollSubview(m_nonimageGapHeaderView);
}

void JurvanCouponBaseViewController::loadCouponDetailView()
{
    m_couponDetailView = new JurvanCouponDetailView;
    m_couponDetailView->setCoupon(m_coupon);
    addCustomScrollSubview(m_couponDetailView);
}

// Added to the page's own view and not to the scroll view, so it stays put while the content
// scrolls.
void JurvanCouponBaseViewController::loadCouponCountView()
{
    m_couponCountView = new JurvanCouponCountView;
    m_couponCountView->setDelegate(this);
    m_couponCountView->setCoupon(m_coupon);
    const QRectF root = view()->bounds();
    const QSizeF size = m_couponCountView->frame().size();
    // Centred across and resting on the bottom edge: in a 320 by 480 view, a count view of 320 by
    // 50 gets x = 160 - 160 = 0 and y = 480 - 50 = 430.
    m_couponCountView->setFrame(
        QRectF(root.center().x() - size.width() / 2, root.bottom() - size.height(), size.width(), size.height()));
    // Lets the space above it grow or shrink with the page, which keeps it at the bottom.
    m_couponCountView->setAutoresizingMask(pf::View::FlexibleTopMargin);
    view()->addSubview(m_couponCountView);
}

// Only builds the row; the caller has to add it to the scroll view. A row with a disclosure mark
// has its text on the left, one without has it centred like a button.
pf::View *JurvanCouponBaseViewController::tappableRow(const QString &text, bool disclosure,
                                                      const std::function<void(pf::GestureRecognizer *)> &tap)
{
    const AttributedText attributed(text, {{AttributedText::FontAttribute, pf::Font::system(17)},
                                           {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::d)}});
    pf::View *row = cellViewWithAttributedText(attributed, disclosure ? pf::TextAlignment::Left : pf::TextAlignment::Center,
                                               disclosure, true);
    auto *recognizer = new pf::TapGestureRecognizer;
    recognizer->addAction(tap);
    row->addGestureRecognizer(recognizer);
    return row;
}

void JurvanCouponBaseViewController::loadCheckPlacedActionView()
{
    // Adds the gap first so that it lies above the row.
    loadHeaderViewWithHeight(kNonimageGapHeight);
    addCustomScrollSubview(tappableRow(QStringLiteral("查看领取的用户"), true,
                                       [this](pf::GestureRecognizer *recognizer) { handleCheckPlacedTap(recognizer); }));
}

void JurvanCouponBaseViewController::loadEditActionView()
{
    loadHeaderViewWithHeight(kEditActionGap);
    addCustomScrollSubview(tappableRow(QStringLiteral("编辑修改"), false,
                                       [this](pf::GestureRecognizer *recognizer) { handleEditTap(recognizer); }));
}

JurvanTimerView *JurvanCouponBaseViewController::loadStartCountdownView(qint32 seconds,
                                                                      JurvanTimerViewDelegate *delegate)
{
    constexpr qint32 countdownToStart = 0;
    auto *timer = new JurvanTimerView(QRectF(0, 0, scrollView()->bounds().width(), JurvanTimerView::kHeight), seconds,
                                      countdownToStart);
    // The delegate is set before the timer is loaded, so it is in place for whatever the countdown
    // reports.
    timer->setDelegate(delegate);
    addCustomScrollSubview(timer);
    timer->loadTimerWithTime(seconds, countdownToStart);
    return timer;
}

// Shows the current coupon again in the views that exist; picked is passed on to the count view
// alone.
void JurvanCouponBaseViewController::reloadCouponWithPicked(bool picked)
{
    // Taken out first and put back only for a coupon without pictures, so repeated reloads never
    // stack it twice. Index 0 keeps it above the details.
    if (m_nonimageGapHeaderView) {
        removeCustomScrollSubview(m_nonimageGapHeaderView);
        if (m_coupon && !m_coupon->hasImages())
            insertScrollSubview(m_nonimageGapHeaderView, 0);
    }
    if (m_couponDetailView)
        m_couponDetailView->setCoupon(m_coupon);
    // Null unless loadCouponCountView has run.
    if (m_couponCountView)
        m_couponCountView->setCoupon(m_coupon, picked);
    // The gap may have come or gone and the details may have changed height, so everything is
    // placed anew.
    rearrangeScrollView();
}

void JurvanCouponBaseViewController::leave()
{
    // The running request is cancelled before the page is popped, as its answer is of no more use
    // here.
    if (const auto operation = activeOperation())
        operation->cancel();
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void JurvanCouponBaseViewController::navigationLeftButtonTapped()
{
    leave();
}

void JurvanCouponBaseViewController::navigationRightButtonTapped()
{
    m_sharing->showPanel();
}
