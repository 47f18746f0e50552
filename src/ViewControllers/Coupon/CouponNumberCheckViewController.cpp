/*
 * Builds a scroll page from a coupon that is already at hand and fills in the shop when it was not
 * supplied. loadScrollSubviews stacks the card, the coupon's body, its state and, for an unused
 * coupon, the number and the hint. viewDidLoad then requests the shop if m_shop is null, and
 * shopArrived hands it to the card that is already standing. Taps on the card go through the
 * virtual handleShopCellTap, while the card's two buttons come back through the delegate methods.
 */
#include "ViewControllers/Coupon/CouponNumberCheckViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponNumberCheckShopViewController.h"
#include "ViewControllers/Coupon/CouponNumberCopySheet.h"
#include "ViewControllers/Coupon/CouponNumberTexts.h"
#include "ViewControllers/Coupon/CouponSharing.h"
#include "ViewControllers/Coupon/CouponShopCardActions.h"
#include "ViewControllers/Shared/ShopCells/JurvanCouponShopCell.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"

#include <QtMath>

namespace {

constexpr qreal kGap = 10;
constexpr qreal kHintGap = 8;
constexpr qreal kFootGap = 50;
constexpr qreal kHintFontSize = 14;

// The entry routing opens the page inside a shop, the QR pages either variant.
template <class Page>
std::unique_ptr<QObject> makePage(const ScreenRequest &request)
{
    // Both pages need a coupon to be made with, so a request with any other initializer gets no
    // page.
    if (request.initializer != ScreenRequest::Initializer::WithCoupon)
        return nullptr;
    // A record of another type gives a null coupon. The page is still made, and its methods test
    // coupon() before they use it.
    auto page = std::make_unique<Page>(std::dynamic_pointer_cast<JurvanCoupon>(request.record));
    page->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    // Must precede the loading of the view: viewDidLoad fetches the shop only when none is set,
    // and the card is first filled from this one.
    page->setShop(request.shop);
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(CouponNumberCheckViewController, makePage<CouponNumberCheckViewController>)
JV_REGISTER_SCREEN_MADE_BY(CouponNumberCheckShopViewController, makePage<CouponNumberCheckShopViewController>)

bool isUnused(const JurvanCoupon *coupon)
{
    // A null coupon counts as not unused. loadScrollSubviews relies on this, because
    // loadCouponCodeActionView reads the coupon without a test.
    return coupon && CouponStatus(coupon->status) == CouponStatus::Unused;
}

} // namespace

CouponNumberCheckViewController::CouponNumberCheckViewController(const std::shared_ptr<JurvanCoupon> &coupon,
                                                                 QObject *parent)
    : JurvanCouponBaseViewController(coupon, parent)
{
    setTitle(Title);
    sharing()->setRecordsUsage(false);
}

pf::CodingPtr CouponNumberCheckViewController::shopRecord() const
{
    return m_shop;
}

void CouponNumberCheckViewController::setShopRecord(const pf::CodingPtr &record)
{
    m_shop = std::dynamic_pointer_cast<JurvanShop>(record);
}

// Building: the stack replaces the base's.

void CouponNumberCheckViewController::loadScrollSubviews()
{
    loadShopCell();
    loadHeaderViewWithHeight(kGap);
    loadCouponDetailView();
    loadHeaderViewWithHeight(kGap);
    loadStatusView();
    // The gaps sit inside the branch with their views, so a coupon in another state goes from its
    // status line straight to the foot gap.
    if (isUnused(coupon().get())) {
        loadHeaderViewWithHeight(kGap);
        loadCouponCodeActionView();
        loadHeaderViewWithHeight(kHintGap);
        loadPlaceholderView();
    }
    loadHeaderViewWithHeight(kFootGap);
}

void CouponNumberCheckViewController::loadShopCell()
{
    m_shopCell = new JurvanCouponShopCell;
    // The shop may still be null here; shopArrived sets it again once the reply is in.
    m_shopCell->setShop(m_shop);
    m_shopCell->setCoupon(coupon());
    m_shopCell->setDelegate(this);
    auto *tap = new pf::TapGestureRecognizer;
    // Calls the virtual method rather than posting directly, so that
    // CouponNumberCheckShopViewController can open the shop instead.
    tap->addAction([this](pf::GestureRecognizer *recognizer) { handleShopCellTap(recognizer); });
    m_shopCell->addGestureRecognizer(tap);
    m_shopCell->setUserInteractionEnabled(true);
    addCustomScrollSubview(m_shopCell);
}

void CouponNumberCheckViewController::loadStatusView()
{
    // Without a coupon the row is still added, with empty text.
    const AttributedText text = coupon() ? CouponNumberTexts::attributedTextOfCouponStatus(*coupon(), kStateFontSize)
                                         : AttributedText();
    addCustomScrollSubview(cellViewWithAttributedText(text, pf::TextAlignment::Left, false, true));
}

void CouponNumberCheckViewController::loadCouponCodeActionView()
{
    // Needs a coupon; the isUnused test in loadScrollSubviews ensures it.
    const QString number = coupon()->num;
    pf::View *row = cellViewWithAttributedText(CouponNumberTexts::attributedTextForCouponNum(number),
                                               pf::TextAlignment::Left, false, true);
    // The text label is looked up inside the finished row, and the fitting is skipped when the row
    // has none.
    if (auto *line = row->findChild<RLBAttributedLabel *>())
        CouponNumberTexts::fitNumberLine(*line);
    // An empty number leaves the row without a tap, as there would be nothing to copy.
    if (!number.isEmpty()) {
        auto *tap = new pf::TapGestureRecognizer;
        tap->addAction([this](pf::GestureRecognizer *recognizer) { handleCouponCodeTap(recognizer); });
        row->addGestureRecognizer(tap);
        row->setUserInteractionEnabled(true);
    }
    addCustomScrollSubview(row);
}

void CouponNumberCheckViewController::loadPlaceholderView()
{
    const QFont font = pf::Font::boldSystem(kHintFontSize);
    // The label spans the scroll view's current width and is one line high, rounded up so that the
    // line is not cut: a line height of 16.4 gives 17.
    auto *hint = new pf::Label(QRectF(0, 0, scrollView()->bounds().width(), qCeil(pf::Font::lineHeight(font))));
    hint->setBackgroundColor(scrollView()->backgroundColor());
    hint->setTextAlignment(pf::TextAlignment::Center);
    hint->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c));
    hint->setFont(font);
    hint->setText(HintText);
    addCustomScrollSubview(hint);
}

void CouponNumberCheckViewController::viewDidLoad()
{
    JurvanCouponBaseViewController::viewDidLoad();
    // Runs after the base has loaded, since shopArrived writes to the card. A shop given by the
    // caller is used as it is, without a request.
    if (!m_shop)
        getShopData();
}

// The shop.

void CouponNumberCheckViewController::getShopData()
{
    const QString shopId = coupon() ? coupon()->shopId : QString();
    if (shopId.isEmpty())
        return;
    // The page may be closed before the reply comes; the guarded pointer is null then and the
    // reply is dropped.
    QPointer<CouponNumberCheckViewController> self(this);
    setActiveOperation(JurvanSDLibraryShops::getFormWithFormId(
        shopId, ReplyReading::handing(&ReplyReading::record<JurvanShop>, [self](const std::shared_ptr<JurvanShop> &shop) {
            if (self)
                self->shopArrived(shop);
        })));
}

void CouponNumberCheckViewController::shopArrived(const std::shared_ptr<JurvanShop> &shop)
{
    // A failed or unreadable reply leaves the card as it was built, and no message is shown.
    if (!shop)
        return;
    m_shop = shop;
    m_shopCell->setShop(shop);
    m_shopCell->setCoupon(coupon());
    // The card fills itself once per coupon, so the message button of a shop that came later is
    // shown here.
    if (shop->msg)
        m_shopCell->letterButton()->setHidden(false);
}

void CouponNumberCheckViewController::handleShopCellTap(pf::GestureRecognizer *)
{
    // The notification carries no shop or coupon, so a listener has to know by itself which shop
    // it is showing.
    pf::NotificationCenter::defaultCenter().post(JurvanCBCheckForUserViewControllerPerformShopNotification);
}

void CouponNumberCheckViewController::handleCouponCodeTap(pf::GestureRecognizer *)
{
    if (coupon())
        CouponNumberCopySheet::show(coupon()->num, view());
}

void CouponNumberCheckViewController::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *, quint32)
{
    // Calling works from the coupon alone, so it does not wait for the shop to be fetched.
    if (coupon())
        CouponShopCardActions::call(*coupon(), view());
}

void CouponNumberCheckViewController::shopCellLetterButtonTappedWithAccessoryType(JurvanShopCell *, quint32)
{
    // Messaging goes by the shop instead, which is null until one was given or has arrived.
    CouponShopCardActions::message(m_shop.get(), this);
}
