/*
 * Carries out the taps reported by the shop page's header: a follow request to the server, a phone
 * sheet, or another screen pushed on the page's navigation stack. Each handler first makes sure
 * that the page and its shop exist, and the private helpers rely on that. Screens are made by
 * name, given their properties and then handed to push, which takes them over. The result of
 * following goes back to the page through setLiked, so the page holds the liked state and this
 * class keeps only a guarded pointer to it.
 */
#include "ViewControllers/Shop/ShopDetailHeaderActions.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shop/ShopDetailRules.h"
#include "ViewControllers/Shop/ShopDetailViewController.h"

#include <QLoggingCategory>
#include <QMetaObject>

namespace {

using Rules = ShopDetailRules;

constexpr int kOneUserConversation = 1;
constexpr int kBackButton = 1;

// A shop without an owner gives an empty number.
QString shopOwnerTel(const JurvanShop &shop)
{
    return shop.owner ? shop.owner->tel : QString();
}

} // namespace

ShopDetailHeaderActions::ShopDetailHeaderActions(ShopDetailViewController *page) : m_page(page) {}

// The flag is the state before the tap: true means the shop is followed now, so the tap unfollows
// it.
void ShopDetailHeaderActions::shopDetailViewPerformFollowing(JurvanShopDetailView *, bool following)
{
    if (!m_page || !m_page->shop() || !UIViewControllerExtensions::isWeiboBinded(m_page))
        return;
    follow(following);
}

// Shows a progress toast, sends the request and lets the reply settle the button. The caller must
// have checked page and shop, which are used here without a test.
void ShopDetailHeaderActions::follow(bool unfollowing)
{
    JVSDUtilitiesToast::showToastInView(m_page->view(), Rules::followProgressText(unfollowing),
                                        JVSDUtilitiesToast::kGravityCenter);
    // The reply can arrive after the page is gone, so the callback holds its own guarded pointer
    // and does not capture this.
    QPointer<ShopDetailViewController> page = m_page;
    auto completion = ReplyVerdict::judging([page, unfollowing](const ReplyVerdict &verdict) {
        if (!page)
            return;
        // Removed before the verdict is read, so the progress text goes away on success and on
        // failure, and a failure toast shown afterwards is not taken down with it.
        JVSDUtilitiesToast::removeToastFromParentView();
        if (verdict.accepted()) {
            page->setLiked(!unfollowing);
            return;
        }
        // The header's button shows the state the server still holds.
        page->setLiked(page->isLiked());
        JVSDUtilitiesToast::showToastInView(page->view(), Rules::followFailedText(unfollowing),
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    });
    const QString shopId = m_page->shop()->formId;
    // The flag names the action to take: true sends unlikeShop, and acceptance then sets liked to
    // false.
    m_page->setActiveOperation(unfollowing ? JurvanSDLibraryShops::unlikeShop(shopId, completion)
                                           : JurvanSDLibraryShops::likeShop(shopId, completion));
}

// Needs a page with a shop. Without a signed-in user, or without an owner's user, the shop counts
// as someone else's.
bool ShopDetailHeaderActions::isOwnShop() const
{
    const auto &shop = m_page->shop();
    const auto current = JurvanSDLibraryAccount::getCurrentUser();
    return current && shop->owner && shop->owner->user && shop->owner->user->userId == current->userId;
}

void ShopDetailHeaderActions::shopDetailViewPerformTaskWithId(JurvanShopDetailView *, const QString &)
{
    // The order of the tests matters: isOwnShop reads the page and the shop without testing them,
    // so it has to come last.
    if (!m_page || !m_page->shop() || !UIViewControllerExtensions::isWeiboBinded(m_page) || isOwnShop())
        return;
    // The id passed by the header is ignored; the conversation is always with the owner recorded
    // in the shop.
    const auto &owner = m_page->shop()->owner;
    if (!owner || !owner->user)
        return;
    auto screen = ScreenByName::make(QStringLiteral("PublicViewController"));
    if (!screen)
        return;
    ScreenByName::set(screen.get(), "taskId", owner->user->userId);
    ScreenByName::set(screen.get(), "taskType", kOneUserConversation);
    ScreenByName::set(screen.get(), "leftNaviButtonType", kBackButton);
    screen->setTitle(owner->user->userName);
    screen->setHidesBottomBarWhenPushed(true);
    push(screen.release());
}

// The number the header passes is not used: the sheet always offers the owner's telephone.
void ShopDetailHeaderActions::shopDetailViewPerformPhoneWithNumberString(JurvanShopDetailView *, const QString &)
{
    if (!m_page || !m_page->shop())
        return;
    // Number and shop id are copied into the callback, which may run after the page or its shop
    // has gone.
    const QString phone = shopOwnerTel(*m_page->shop());
    const QString formId = m_page->shop()->formId;
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, [formId, phone] {
        // A call is recorded only when both the shop id and the number are known.
        if (!formId.isEmpty() && !phone.isEmpty())
            JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(formId, phone);
    });
    if (sheet)
        sheet->showInView(m_page->view());
}

void ShopDetailHeaderActions::shopDetailViewPerformPicturesAtIndex(JurvanShopDetailView *, const QVariantList &pictures,
                                                                   int index)
{
    if (!m_page || !m_page->shop())
        return;
    auto screen = ScreenByName::make(QStringLiteral("ShopAlbumViewController"));
    if (!screen)
        return;
    // Both properties are set before the push, because the album adds its call button only if it
    // has a number when its view is built. A shop without a telephone therefore opens an album
    // without the button.
    ScreenByName::set(screen.get(), "pictures", pictures);
    ScreenByName::set(screen.get(), "tel", shopOwnerTel(*m_page->shop()));
    pf::ViewController *album = screen.release();
    push(album);
    if (!QMetaObject::invokeMethod(album, "setCurrentPageIndex", Q_ARG(int, index), Q_ARG(bool, false)))
        qCWarning(lcFrame) << "ShopAlbumViewController does not answer setCurrentPageIndex";
}

// The coordinates the header passes are not used: the map page reads the shop's own.
void ShopDetailHeaderActions::shopDetailViewPerformLocationWithLatitude(JurvanShopDetailView *, const QString &,
                                                                        const QString &)
{
    if (!m_page || !m_page->shop())
        return;
    // The shop itself goes along as the record. When no screen can be made, the tap does nothing.
    auto screen = ScreenByName::makeWithRecord(QStringLiteral("ShopDetailMapViewController"),
                                               ScreenRequest::Initializer::WithForm, m_page->shop());
    if (screen)
        push(screen.release());
}

// Takes ownership of the screen, which is why callers release theirs. With no navigation
// controller to receive it, the screen is deleted here so that it does not leak.
void ShopDetailHeaderActions::push(pf::ViewController *screen)
{
    pf::NavigationController *stack = m_page->navigationController();
    if (!stack) {
        delete screen;
        return;
    }
    stack->pushViewController(screen, true);
}
