/*
 * Lists the shops a user has created and keeps the list in step with changes made on other pages.
 * Paging and row storage come from the base list and its rules; this class adds the review mark,
 * the create button and what a tap does. A tap on a shop or on the create button registers
 * notification observers, and the handler that hears the outcome updates the rows, returns to this
 * list and removes them again. With a delegate set, the list works as a picker and hands shops
 * over instead of opening their management page.
 */
#include "ViewControllers/Shop/CreatedShopListViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"

#include <QtMath>

#include <utility>

JV_REGISTER_VIEW_CONTROLLER(CreatedShopListViewController)

namespace {

constexpr qreal kMarkMargin = 8;
constexpr qreal kMarkFontSize = 12;
const QString kPostShopImage = QStringLiteral("feed_post_shop.png");

// Null when the notification carries no object or one that is not a shop, so handlers have to
// allow for that.
std::shared_ptr<JurvanShop> shopOf(const pf::Notification &notification)
{
    return std::dynamic_pointer_cast<JurvanShop>(notification.object().value<pf::CodingPtr>());
}

pf::Label *makeReviewMark(pf::View *cell)
{
    auto *mark = new pf::Label(cell);
    mark->setTag(CreatedShopListViewController::ReviewMarkTag);
    mark->setText(CreatedShopListViewController::InReviewMark);
    mark->setBackgroundColor(Qt::transparent);
    mark->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    mark->setFont(pf::Font::system(kMarkFontSize));
    // Fractional text sizes are rounded up so that the label is not narrower than its text.
    const QSizeF fitting = mark->sizeThatFits(QSizeF());
    const QSizeF size(qCeil(fitting.width()), qCeil(fitting.height()));
    // Places the mark at the top right: in a cell 320 wide, a mark 40 wide starts at x = 320 - 40
    // - 8 = 272. The flexible left and bottom margins keep it in that corner when the cell changes
    // size.
    mark->setFrame(QRectF(QPointF(cell->bounds().width() - size.width() - kMarkMargin, kMarkMargin), size));
    mark->setAutoresizingMask(pf::View::FlexibleLeftMargin | pf::View::FlexibleBottomMargin);
    return mark;
}

} // namespace

CreatedShopListViewController::CreatedShopListViewController(QObject *parent)
    : ShopPagedListViewController(DefaultTitle, parent)
{
}

// The create button goes in after the base class has set up the bar, so it is the last thing
// assigned to the right side.
void CreatedShopListViewController::loadNavigationBar()
{
    ShopPagedListViewController::loadNavigationBar();
    m_createButton = new pf::Button(kCreateButtonFrame);
    m_createButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(kPostShopImage));
    m_createButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { contribButtonTapped(); });
    navigationBar()->setRightButton(m_createButton);
}

WelmRequestOperation::Ptr CreatedShopListViewController::requestShops(const QString &offset, qint32 size,
                                                                      Completion completion)
{
    return JurvanSDLibraryShops::getCreatedShopListWithOffset(offset, size, std::move(completion));
}

// Rows.

pf::Label *CreatedShopListViewController::reviewMarkOf(pf::View *cell)
{
    // The mark is found by its tag, so the card needs no member for it; null means that this card
    // has not been given one yet.
    return cell ? qobject_cast<pf::Label *>(cell->viewWithTag(ReviewMarkTag)) : nullptr;
}

void CreatedShopListViewController::showShopInCard(JurvanFormShopCell *card, const std::shared_ptr<JurvanShop> &shop)
{
    // The base class fills the card first; the accessory is set afterwards so that its choice does
    // not win.
    ShopPagedListViewController::showShopInCard(card, shop);
    // The owner's own cards offer no phone.
    card->setAccessoryType(JurvanShopCell::AccessoryNone);
    pf::Label *mark = reviewMarkOf(card);
    if (!mark)
        mark = makeReviewMark(card);
    // Set on each fill, not just when the mark is made, because a card that showed a shop in
    // review may now show another one. A null shop hides it.
    mark->setHidden(!shop || !ShopListRules::isInReview(*shop));
}

void CreatedShopListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                     const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto shop = mutableRules().shopAt(indexPath.row());
    if (!shop)
        return;
    // A shop in review stops here with a toast: it is neither handed to a picker nor opened, and
    // no observers are registered for it.
    if (ShopListRules::isInReview(*shop)) {
        showToast(InReviewText);
        return;
    }
    // Has to precede both ways out below, so that an edit or deletion made from either one reaches
    // this list.
    observeOpenedShop();
    if (CreatedShopListViewControllerDelegate *picker = delegate()) {
        picker->controllerDidSelectShop(this, shop);
        return;
    }
    auto management = ScreenByName::make(ManagementClassName);
    // The shop is wrapped as the general record pointer because the page is reached by name and
    // takes the property as a variant.
    ScreenByName::set(management.get(), "form", QVariant::fromValue(pf::CodingPtr(shop)));
    FramePresenter::push(std::move(management), this);
}

void CreatedShopListViewController::setCreatedShop(const pf::CodingPtr &shop)
{
    // Kept until the first page is shown, which then announces it. An object that is not a shop
    // becomes null and nothing is announced.
    m_createdShop = std::dynamic_pointer_cast<JurvanShop>(shop);
}

void CreatedShopListViewController::takeHandOff(const CreatedShopOpening &opening)
{
    m_createdShop = opening.shop;
}

// A picker gets a user's only shop at once, whatever its status.
void CreatedShopListViewController::firstPageShown()
{
    // Taking the shop out of the member while reading it makes the toast appear once, even if the
    // first page is shown again after a refresh.
    if (const auto created = std::exchange(m_createdShop, nullptr))
        showToast(ShopListRules::isInReview(*created) ? CreatedInReviewText : CreatedText);
    // Only a count of exactly one is handed over unasked; with none or several the choice stays
    // with the user.
    if (mutableRules().count() == 1) {
        if (CreatedShopListViewControllerDelegate *picker = delegate())
            picker->controllerDidSelectShop(this, mutableRules().shopAt(0));
    }
}

// Creating, editing and deleting shops elsewhere.

void CreatedShopListViewController::contribButtonTapped()
{
    // The block below may run after this list is gone, so it holds a guarded pointer instead of a
    // plain one.
    QPointer<CreatedShopListViewController> self(this);
    JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        navigationController(), [self](pf::ViewController *editor) {
            // The editor is configured before the check on the list, so it gets its flow type and
            // title even when nobody is left to observe the result.
            ScreenByName::set(editor, "flowType", CreationFlow);
            editor->setTitle(EditorTitle);
            editor->setHidesBottomBarWhenPushed(true);
            if (!self)
                return;
            auto &center = pf::NotificationCenter::defaultCenter();
            // Removing first keeps a single observer however often the button is tapped; otherwise
            // one creation could be handled several times.
            center.removeObserver(self, JurvanFormViewControllerDidCreateFormNotification);
            center.addObserver(self, JurvanFormViewControllerDidCreateFormNotification,
                               [self](const pf::Notification &n) {
                                   if (self)
                                       self->didCreatedNewForm(n);
                               });
        });
}

// Replaces the deletion and update observers instead of adding to them, so opening several shops
// in turn leaves one of each. An observer for creation is left alone.
void CreatedShopListViewController::observeOpenedShop()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, JurvanFormViewControllerDidDeleteFormNotification);
    center.removeObserver(this, JurvanFormViewControllerDidUpdateFormNotification);
    center.addObserver(this, JurvanFormViewControllerDidDeleteFormNotification,
                       [this](const pf::Notification &n) { didDeleteForm(n); });
    center.addObserver(this, JurvanFormViewControllerDidUpdateFormNotification,
                       [this](const pf::Notification &n) { didUpdateForm(n); });
}

// Drops the three observers by name and leaves other observers of this object in place. As each
// handler calls this, the next tap has to register afresh.
void CreatedShopListViewController::removeAllCellSelectNotifications()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    for (const QString &name : {JurvanFormViewControllerDidCreateFormNotification,
                                JurvanFormViewControllerDidDeleteFormNotification,
                                JurvanFormViewControllerDidUpdateFormNotification})
        center.removeObserver(this, name);
}

// A new shop joins the top whatever its status: one in review shows its mark.
void CreatedShopListViewController::didCreatedNewForm(const pf::Notification &notification)
{
    // Without a usable shop the rows stay as they are, but the list still returns to the front and
    // stops observing.
    if (const auto shop = shopOf(notification)) {
        mutableRules().insertAtTop(shop);
        tableView()->reloadData();
    }
    popBackHere();
    removeAllCellSelectNotifications();
}

void CreatedShopListViewController::didUpdateForm(const pf::Notification &notification)
{
    // The table is reloaded only when the rules report that a row was replaced, so an update to a
    // shop not listed here costs no reload.
    if (mutableRules().replace(shopOf(notification)))
        tableView()->reloadData();
    popBackHere();
    removeAllCellSelectNotifications();
}

void CreatedShopListViewController::didDeleteForm(const pf::Notification &notification)
{
    const auto shop = shopOf(notification);
    if (shop && mutableRules().remove(*shop))
        tableView()->reloadData();
    removeAllCellSelectNotifications();
    // Checked after the removal, so it sees the rows without the deleted shop. The empty case
    // trims the stack itself, which is why it returns before the ordinary pop.
    if (mutableRules().isExhaustedAndEmpty()) {
        userHasNoShopLeft();
        return;
    }
    popBackHere();
}

void CreatedShopListViewController::popBackHere()
{
    // Does nothing when the list is not inside a navigation controller.
    if (pf::NavigationController *stack = navigationController())
        stack->popToViewController(this, true);
}

// The user is no shop owner any more; the stack ends at this list.
void CreatedShopListViewController::userHasNoShopLeft()
{
    if (const auto user = JurvanSDLibraryAccount::getCurrentUser()) {
        // The flag is changed on a copy that is then stored through setUser, so holders of the old
        // record do not see it change under them.
        auto changed = std::make_shared<JurvanUser>(*user);
        changed->shop = false;
        JurvanSDLibraryAccount::setUser(changed);
    }
    pf::NavigationController *stack = navigationController();
    // The account has already been updated by now; without a navigation controller there is just
    // no stack to trim.
    if (!stack)
        return;
    QList<pf::ViewController *> upToHere = stack->viewControllers();
    const qsizetype here = upToHere.indexOf(this);
    // Keeps the screens up to and including this one: for home, list, management, here is 1 and
    // mid(0, 2) leaves home and list. When the list is not in the stack, here is -1 and mid(0, 0)
    // would empty it, so the stack is kept whole.
    if (here >= 0)
        upToHere = upToHere.mid(0, here + 1);
    stack->setViewControllers(upToHere, true);
}
