/*
 * Puts the issuing shop's card on top of the claim page and handles the taps on it. The shop may
 * come with the screen request; otherwise couponDidLoad starts a fetch by the coupon's shopId.
 * Card, coupon and shop can become available at different times, so showShopOnCard is called after
 * each of these steps and writes whatever is known by then. Opening the shop page fetches the shop
 * anew instead of passing on m_ownerShop.
 */
#include "ViewControllers/Coupon/CouponFeedDetail/CouponFeedDetailViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ShopCells/JurvanCouponShopCell.h"

namespace {

constexpr int kCouponShopConversation = 1;
constexpr int kCouponBackButton = 1;

// Makes the screen from a request by id, by coupon or with neither, and returns null for other
// initializers. The shop is handed over here as well, which later spares couponDidLoad its fetch.
std::unique_ptr<CouponFeedDetailViewController> makeCouponFeedDetail(const ScreenRequest &request)
{
    using Init = ScreenRequest::Initializer;
    std::unique_ptr<CouponFeedDetailViewController> screen;
    if (request.initializer == Init::WithCouponId)
        screen = std::make_unique<CouponFeedDetailViewController>(request.argument);
    else if (request.initializer == Init::Plain || request.initializer == Init::WithCoupon)
        screen = std::make_unique<CouponFeedDetailViewController>();
    if (!screen)
        return nullptr;
    // A null record is ignored by the setter, so a screen made from an id alone keeps its state.
    screen->setCouponRecord(request.record);
    screen->setOwnerShop(request.shop);
    screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(CouponFeedDetailViewController, makeCouponFeedDetail)

} // namespace

CouponFeedDetailViewController::CouponFeedDetailViewController(QObject *parent) : CouponClaimDetailViewController(parent) {}

CouponFeedDetailViewController::CouponFeedDetailViewController(const QString &couponId, QObject *parent)
    : CouponFeedDetailViewController(parent)
{
    setCouponId(couponId);
}

pf::CodingPtr CouponFeedDetailViewController::couponRecord() const
{
    return coupon();
}

void CouponFeedDetailViewController::setCouponRecord(const pf::CodingPtr &record)
{
    if (auto typed = std::dynamic_pointer_cast<JurvanCoupon>(record))
        setCoupon(typed);
}

pf::CodingPtr CouponFeedDetailViewController::ownerShopRecord() const
{
    return m_ownerShop;
}

void CouponFeedDetailViewController::setOwnerShopRecord(const pf::CodingPtr &record)
{
    // Unlike the coupon's setter, this one clears the shop when the record is empty or of another
    // type; couponDidLoad then fetches it.
    m_ownerShop = std::dynamic_pointer_cast<JurvanShop>(record);
}

void CouponFeedDetailViewController::loadLeadingScrollSubviews()
{
    m_shopCell = new JurvanCouponShopCell(JurvanShopCell::Default1);
    m_shopCell->setDelegate(this);
    // The shop may still be null here; the card is filled again when it arrives.
    showShopOnCard();
    m_shopCell->setFrame(QRectF(0, 0, scrollView()->bounds().width(), JurvanCouponShopCell::kHeight));
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { handleShopCellTap(); });
    m_shopCell->addGestureRecognizer(tap);
    addCustomScrollSubview(m_shopCell);
}

void CouponFeedDetailViewController::showShopOnCard()
{
    // The coupon may be reloaded while no card exists, either not yet built or already destroyed,
    // which the QPointer shows as null.
    if (!m_shopCell)
        return;
    m_shopCell->setShop(m_ownerShop);
    m_shopCell->setCoupon(coupon());
}

void CouponFeedDetailViewController::reloadCouponWithPicked(bool picked)
{
    // The card also shows the coupon, so it has to follow each reload.
    CouponClaimDetailViewController::reloadCouponWithPicked(picked);
    showShopOnCard();
}

void CouponFeedDetailViewController::couponDidLoad()
{
    // Once a shop is known, later loads of the coupon do not ask for it again.
    if (!m_ownerShop)
        getOwnerShop();
}

void CouponFeedDetailViewController::getOwnerShop()
{
    QPointer<CouponFeedDetailViewController> self(this);
    JurvanSDLibraryShops::getFormWithFormId(
        coupon()->shopId, ReplyReading::handing(&ReplyReading::record<JurvanShop>, [self](const std::shared_ptr<JurvanShop> &shop) {
            if (!self)
                return;
            // Runs for a null shop too, so the refresh view is reset after a failed fetch; the
            // card then keeps what it showed.
            self->resetTableRefreshSubview();
            if (shop) {
                self->m_ownerShop = shop;
                self->showShopOnCard();
            }
        }));
}

void CouponFeedDetailViewController::pushCouponNumberPage(const std::shared_ptr<JurvanCoupon> &couponNumber)
{
    auto page = ScreenByName::makeWithRecord(CouponNumberPageClassName, ScreenRequest::Initializer::WithCoupon,
                                             couponNumber);
    // The page is known here only by its class name, so the shop goes in as a named property. If
    // the claim is faster than the shop's reply, the page opens without it.
    if (page && m_ownerShop)
        ScreenByName::set(page.get(), "shop", QVariant::fromValue(pf::CodingPtr(m_ownerShop)));
    FramePresenter::push(std::move(page), this, false);
}

void CouponFeedDetailViewController::handleShopCellTap()
{
    // fetchShopData reads the coupon's shopId directly, so both the coupon and the id must be
    // present before it is called.
    if (!coupon() || coupon()->shopId.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(NoShopIdText);
        return;
    }
    fetchShopData();
}

void CouponFeedDetailViewController::fetchShopData()
{
    showBusyToast(BusyText);
    QPointer<CouponFeedDetailViewController> self(this);
    // Registered as the active operation because the user is waiting for it under a busy toast,
    // unlike the quiet fetch in getOwnerShop.
    setActiveOperation(JurvanSDLibraryShops::getFormWithFormId(
        coupon()->shopId, ReplyReading::handing(&ReplyReading::record<JurvanShop>, [self](const std::shared_ptr<JurvanShop> &shop) {
            if (!self)
                return;
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!shop) {
                self->showToast(LoadFailedText);
                return;
            }
            FramePresenter::push(ScreenByName::makeWithRecord(QStringLiteral("ShopDetailViewController"),
                                                              ScreenRequest::Initializer::WithForm, shop),
                                 self, true);
        })));
}

void CouponFeedDetailViewController::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *, quint32)
{
    const QString shopId = coupon() ? coupon()->shopId : QString();
    const QString phone = coupon() ? coupon()->shopTel : QString();
    // Id and phone are captured by value, so the callback needs neither this screen nor its
    // current coupon. The call is recorded only when both are known.
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, [shopId, phone] {
        if (!shopId.isEmpty() && !phone.isEmpty())
            JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(shopId, phone);
    });
    if (sheet)
        sheet->showInView(view());
}

void CouponFeedDetailViewController::shopCellLetterButtonTappedWithAccessoryType(JurvanShopCell *, quint32)
{
    if (!UIViewControllerExtensions::isWeiboBinded(this))
        return;
    // The user sits two levels below the shop, and each level may be missing; any gap gives a null
    // owner and the tap does nothing.
    const std::shared_ptr<JurvanUser> owner =
        m_ownerShop && m_ownerShop->owner ? m_ownerShop->owner->user : std::shared_ptr<JurvanUser>();
    const std::shared_ptr<JurvanUser> me = JurvanSDLibraryAccount::getCurrentUser();
    // An owner gets no conversation with himself: if both user ids are "42", the tap ends here.
    // Without a current user this comparison is skipped.
    if (!owner || (me && me->userId == owner->userId))
        return;
    auto screen = ScreenByName::make(QStringLiteral("PublicViewController"));
    if (!screen)
        return;
    // The partner and the mode are set before the push, so they are in place when the screen
    // appears.
    ScreenByName::set(screen.get(), "taskId", owner->userId);
    ScreenByName::set(screen.get(), "taskType", kCouponShopConversation);
    ScreenByName::set(screen.get(), "leftNaviButtonType", kCouponBackButton);
    screen->setTitle(owner->userName);
    FramePresenter::push(std::move(screen), this, true);
}
