/*
 * Shows the outcome of checking a coupon number: the number, a result line, and below them a
 * return row or two hints, as m_authenticated decides. Going back runs through
 * navigationLeftButtonTapped to the virtual returnBack, which first posts a notification and then
 * closes the screen itself if it is still on a navigation stack.
 */
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultNewViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberUseLooks.h"

namespace {

constexpr qreal kResultFontSize = 30;
constexpr qreal kHintFontSize = 12;
constexpr qreal kHintLeftWidening = 8.5;

QFont hintFont()
{
    QFont font = pf::Font::system(kHintFontSize);
    font.setItalic(true);
    return font;
}

} // namespace

// A screen made this way has an empty number and counts as not authenticated, so it shows the
// failure line and the hints.
CouponNumberResultNewViewController::CouponNumberResultNewViewController(QObject *parent)
    : CouponNumberResultNewViewController(QString(), false, parent)
{
}

CouponNumberResultNewViewController::CouponNumberResultNewViewController(const QString &couponNumber,
                                                                         bool authenticated, QObject *parent)
    : JurvanScrollViewController(QString(), parent), m_couponNumber(couponNumber), m_authenticated(authenticated)
{
    setTitle(QStringLiteral("验证电子码"));
    setLeftNaviButtonType(JVNavigationBar::Back);
}

void CouponNumberResultNewViewController::loadScrollSubviews()
{
    addCustomScrollSubview(CouponNumberUseLooks::textBand(*this, m_couponNumber, pf::Font::boldSystem(kResultFontSize),
                                                          skinColor(SkinPalette::a), QMarginsF(0, 43, 0, 0)));
    // m_failedText is read while the band is built, so a text set in a subclass constructor is
    // already in place.
    m_resultLine = CouponNumberUseLooks::textBand(
        *this, m_authenticated ? SucceededText : m_failedText, pf::Font::boldSystem(kResultFontSize),
        skinColor(m_authenticated ? SkinPalette::f : SkinPalette::e), QMarginsF(0, -1, 0, 0));
    m_resultLine->textLabel()->setAdjustsFontSizeToFitWidth(true);
    // The 30-point result line may shrink to 15 points before it no longer fits the width.
    m_resultLine->textLabel()->setMinimumScaleFactor(0.5);
    addCustomScrollSubview(m_resultLine);
    // The two endings exclude each other: a success offers the return row, a failure explains what
    // to check.
    if (m_authenticated)
        loadReturnRow();
    else
        loadHints();
    loadHeaderViewWithHeight(50);
}

void CouponNumberResultNewViewController::loadReturnRow()
{
    loadHeaderViewWithHeight(46);
    m_returnRow = new JurvanActionCellView(QRectF(0, 0, scrollView()->bounds().width(), kRowHeight));
    m_returnRow->textLabel()->setText(ReturnText);
    m_returnRow->textLabel()->setTextAlignment(pf::TextAlignment::Center);
    m_returnRow->textLabel()->setTextColor(skinColor(SkinPalette::d));
    m_returnRow->setSeparatorHidden(false);
    m_returnRow->setSeparatorInset(QMarginsF());
    // Takes the same path as the bar's left button, so a subclass that overrides returnBack
    // changes both.
    m_returnRow->setActionBlock([this](JurvanActionCellView *) { navigationLeftButtonTapped(); });
    // A bare row on a scroll stack: nothing runs its action unless it hears the tap itself.
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([row = m_returnRow](pf::GestureRecognizer *) {
        // Covers a row that is gone as well as one whose action was never set.
        if (row && row->actionBlock())
            row->actionBlock()(row);
    });
    m_returnRow->addGestureRecognizer(tap);
    m_returnRow->setUserInteractionEnabled(true);
    addCustomScrollSubview(m_returnRow);
}

void CouponNumberResultNewViewController::loadHints()
{
    loadHeaderViewWithHeight(44);
    const QColor color = skinColor(SkinPalette::c);
    // The left inset comes to 23.5. The bottom 1.5 parts the first hint from the second, which
    // reuses the left inset but has no bottom gap.
    const QMarginsF firstInset = QMarginsF(15 + kHintLeftWidening, 0, 15, 1.5);
    for (const auto &[text, inset] : {std::pair{CheckCodeHint, firstInset}, std::pair{CheckNetworkHint, QMarginsF(firstInset.left(), 0, 15, 0)}}) {
        JurvanHeaderFooterView *line = CouponNumberUseLooks::textBand(*this, text, hintFont(), color, inset);
        line->textLabel()->setTextAlignment(pf::TextAlignment::Left);
        addCustomScrollSubview(line);
    }
}

void CouponNumberResultNewViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    rearrangeScrollView();
    // On success the return row is the way back, so the bar's button is hidden. The button can be
    // null, hence the check.
    if (m_authenticated && navigationBar()->leftButton())
        navigationBar()->leftButton()->setHidden(true);
}

void CouponNumberResultNewViewController::navigationLeftButtonTapped()
{
    returnBack();
}

// Tells listeners first and closes the screen only if they have not. The notification carries no
// payload.
void CouponNumberResultNewViewController::returnBack()
{
    // A listener may close and destroy this screen during the post, so afterwards it is reached
    // through the QPointer. If that is null, stack is null too and the condition below stops
    // before using this.
    QPointer<CouponNumberResultNewViewController> self(this);
    pf::NotificationCenter::defaultCenter().post(ReturnBackNotification);
    // Only the More tab's flow listens; from anywhere else the screen would never close.
    pf::NavigationController *stack = self ? self->navigationController() : nullptr;
    // If a listener has already taken the screen off the stack, contains is false and it is not
    // closed a second time.
    if (stack && stack->viewControllers().contains(this))
        leave();
}

// The closing step on its own, without the notification; the expired screen's Pop variant calls it
// directly from returnBack.
void CouponNumberResultNewViewController::leave()
{
    FramePresenter::leave(this);
}

JV_REGISTER_VIEW_CONTROLLER(CouponNumberResultNewViewController)
