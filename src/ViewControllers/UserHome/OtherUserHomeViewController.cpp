/*
 * Shows another user's home as a table built anew on every reload, with two action buttons in the
 * table's footer. A handed-over user is shown at once, while an id alone is fetched first; the
 * shops follow once a user is there. Changes to the shops or to the block state go into the model
 * and then through queueReload, which rebuilds sections and buttons from that model. Taps on rows
 * make a screen by its name, hand it the id it needs and leave through the shared push. The block
 * operation is held weakly and cancelled when the user goes back or the screen is destroyed.
 */
#include "ViewControllers/UserHome/OtherUserHomeViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/Context/ScreenRequest.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIButtonDisenabledColor.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/BlockList/BlockListUnblocking.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"
#include "ViewControllers/UserHome/UserGroupCell.h"
#include "ViewControllers/UserHome/UserHomeTableViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(OtherUserHomeViewController)

namespace {

using Sections = OtherUserHomeSections;

constexpr qreal kEntriesHeaderHeight = 15;
constexpr qreal kNoFooterHeight = 0.01;
constexpr qreal kButtonHeight = 45;
constexpr qreal kButtonSide = 10;
constexpr qreal kButtonsTop = 15;
// The distance from one button's top to the next one's: 45 for the button and 20 for the gap.
constexpr qreal kButtonsStep = 65;
// A one-to-one conversation, opened with a back button.
constexpr int kOneToOneTask = 1;
constexpr int kConversationBackButton = 1;

// The callback drops the index path because the handler passed in has already captured what it
// opens. The row therefore opens the right item even if its position in the table changes.
std::shared_ptr<JurvanRow> otherHomeRow(const QString &cellClass, qreal height, pf::CodingPtr attachment,
                                        std::function<void()> tapped)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(cellClass);
    row->height = height;
    row->attachment = std::move(attachment);
    row->callback = [tapped = std::move(tapped)](const pf::IndexPath &) { tapped(); };
    return row;
}

} // namespace

OtherUserHomeViewController::OtherUserHomeViewController(QObject *parent) : UserHomeBaseViewController(parent)
{
    setTitle(Title);
}

OtherUserHomeViewController::~OtherUserHomeViewController()
{
    // The observer's lambda captures this, so the registration must not outlive the screen.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (auto operation = m_blockOperation.lock())
        operation->cancel();
}

// Has to come before the view loads, because viewDidLoad chooses between showing the user and
// fetching by id from what is set here.
void OtherUserHomeViewController::takeHandOff(const UserHomeOpening &opening)
{
    setUser(opening.user);
    setUserId(opening.userId);
    m_sendMessageType = opening.sendMessageType;
}

// Gives nullptr for an index out of range, before the first reload, and for a button that has been
// deleted, which its QPointer notices.
pf::Button *OtherUserHomeViewController::footerButton(int index) const
{
    return index >= 0 && index < m_footerButtons.size() ? m_footerButtons.at(index).data() : nullptr;
}

void OtherUserHomeViewController::viewDidLoad()
{
    UserHomeBaseViewController::viewDidLoad();
    tableView()->setSeparatorInset(QMarginsF(15, 0, 0, 0));
    // The flag keeps a repeated call from registering a second observer, with which one phone call
    // would raise the count twice.
    if (!m_addedObserver) {
        m_addedObserver = true;
        pf::NotificationCenter::defaultCenter().addObserver(this, JurvanFormPhoneDidCallNotification,
                                                            [this](const pf::Notification &n) { formPhoneDidCall(n); });
    }
    // A given user wins over an id. With only an id the shops have to wait for userDidArrive,
    // since fetchShops reads user() without a check; with neither, nothing is loaded.
    if (user()) {
        queueReload();
        fetchShops();
    } else if (!userId().isEmpty()) {
        getUserInfo();
    }
}

void OtherUserHomeViewController::userDidArrive()
{
    UserHomeBaseViewController::userDidArrive();
    fetchShops();
}

void OtherUserHomeViewController::queueReload()
{
    // The reload is posted, not run on the spot, because it replaces the footer and its buttons,
    // and a request for it can come from work that one of those buttons started.
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

// Without an id the server would answer the signed-in user's own shops.
void OtherUserHomeViewController::fetchShops()
{
    if (user()->userId.isEmpty())
        return;
    // The reply can come after the screen has gone, so the callback holds a guarded pointer and
    // tests it before touching anything.
    QPointer<OtherUserHomeViewController> self(this);
    setActiveOperation(JurvanSDLibraryShops::getShopListWithUserId(
        user()->userId, QStringLiteral(""), kShopPageSize,
        [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!self)
                return;
            if (error || !reply.isObject()) {
                PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
                JVSDUtilitiesToast::showToastInView(self->view(), FetchFailedText, kFailureSeconds,
                                                    JVSDUtilitiesToast::kGravityCenter);
                return;
            }
            // The old list is cleared only after a usable reply, so a failed fetch leaves the
            // shops already shown in place. Items that are not objects or that fromDictionary
            // turns down are skipped, and a reply without items empties the list.
            self->m_shops.clear();
            for (const QJsonValue &item : reply.toObject().value(QStringLiteral("items")).toArray())
                if (auto shop = item.isObject() ? JurvanShop::fromDictionary(item) : nullptr)
                    self->m_shops.append(shop);
            self->queueReload();
        }));
}

void OtherUserHomeViewController::reloadDataSource(JurvanTableViewDataSource &rows)
{
    const std::shared_ptr<JurvanUser> &shown = user();
    const qreal width = tableView()->bounds().width();
    // sectionsFor decides which sections exist, in which order and with which titles; the loop
    // only turns each description into rows and views. A rule about what is shown belongs there,
    // not here.
    for (const Sections::Section &described : Sections::sectionsFor(shown.get(), m_shops.size(),
                                                                   JurvanAppStatus::sharedInstance().hasForum)) {
        auto section = std::make_shared<JurvanSection>();
        section->text = described.title;
        section->footerHeight = kNoFooterHeight;
        if (!described.title.isEmpty()) {
            section->setHeaderView(sectionHeaderView(described.title));
            // The height is read back from the view, which sectionHeaderView has already sized to
            // its text, so the two can't drift apart.
            section->headerHeight = section->headerView()->frame().height();
        }
        switch (described.kind) {
        case Sections::Kind::GroupBuys:
            // groups is dereferenced unchecked: this case relies on sectionsFor describing group
            // buys only for a user who has the list.
            for (const auto &product : *shown->groups)
                section->rows.append(otherHomeRow(QStringLiteral("UserGroupCell"), UserGroupCell::kHeight, product,
                                                  [this, product] { openGroupProduct(product); }));
            if (described.showsAll) {
                section->footerHeight = kShowAllFooterHeight;
                section->setFooterView(showAllFooterView());
            }
            break;
        case Sections::Kind::Shops:
            for (const auto &shop : m_shops) {
                // The card's height depends on the table's width, so it is worked out again on
                // each reload and not kept with the shop.
                auto row = otherHomeRow(QStringLiteral("JurvanFormShopRowCell"),
                                        JurvanFormShopCell::heightForForm(*shop, width), shop,
                                        [this, shop] { openShop(shop); });
                row->style = JurvanShopCell::Brief;
                section->rows.append(row);
            }
            break;
        case Sections::Kind::Entries:
            // Set after the title branch, so this height also holds if the section has a title.
            section->headerHeight = kEntriesHeaderHeight;
            for (const Sections::EntryRow &entry : described.entries) {
                // The entry is captured by value, since the described sections last only as long
                // as this loop while the row's callback is run on a later tap.
                auto row = otherHomeRow(QStringLiteral("UserHomeTableViewCell"), UserHomeTableViewCell::kHeight, nullptr,
                                        [this, entry] { open(entry.entry, entry.text); });
                row->text = entry.text;
                row->image = UIImageThemes::imageWithCurrentThemeNamed(entry.icon);
                row->accessoryType = qint64(pf::TableViewCell::AccessoryType::DisclosureIndicator);
                section->rows.append(row);
            }
            break;
        }
        rows.addSectionDataSource(section);
    }
}

pf::View *OtherUserHomeViewController::sectionHeaderView(const QString &text) const
{
    // Text and insets must be set before the view is measured, as the resulting frame's height
    // becomes the section's header height.
    auto *header = new JurvanHeaderFooterView;
    QMarginsF inset = header->textInset();
    inset.setTop(14);
    inset.setBottom(5);
    header->setTextInset(inset);
    header->textLabel()->setText(text);
    header->setFrame(QRectF(QPointF(), header->sizeThatFits(QSizeF(tableView()->bounds().width(), 0))));
    return header;
}

pf::View *OtherUserHomeViewController::showAllFooterView()
{
    const qreal width = tableView()->bounds().width();
    auto *footer = new pf::View(QRectF(0, 0, width, kShowAllFooterHeight));
    footer->setBackgroundColor(skinColor(SkinPalette::l));
    auto *label = new pf::Label;
    label->setText(Sections::ShowAllText);
    label->setTextColor(QColor(128, 128, 128));
    label->setFont(pf::Font::system(14));
    label->setBackgroundColor(footer->backgroundColor());
    const QSizeF size = label->sizeThatFits(QSizeF());
    // Centres the label by its natural size: in a footer 320 wide and 35 high, a label of 60 by 17
    // goes to x 130 and y 9.
    label->setFrame(QRectF(QPointF((width - size.width()) / 2, (kShowAllFooterHeight - size.height()) / 2), size));
    footer->addSubview(label);
    // Ends the footer with a hairline in the table's separator colour, from 34.5 to 35, inside the
    // footer's own height.
    auto *line = new pf::View(QRectF(0, kShowAllFooterHeight - 0.5, width, 0.5));
    line->setBackgroundColor(tableView()->separatorColor());
    footer->addSubview(line);
    auto *tap = new pf::TapGestureRecognizer(footer);
    tap->addAction([this](pf::GestureRecognizer *) { showAllGroupProducts(); });
    footer->addGestureRecognizer(tap);
    footer->setUserInteractionEnabled(true);
    return footer;
}

void OtherUserHomeViewController::reloadTableView()
{
    UserHomeBaseViewController::reloadTableView();
    JurvanUserHomeTableHeaderView *header = shownHeaderView();
    header->setButtonsHidden(true);
    // A header kept from an earlier reload already carries the line, and the tag finds it, so
    // repeated reloads don't pile up separators. The bottom-anchored mask lets the line follow the
    // header when its height changes.
    if (!header->viewWithTag(kHeaderLineTag)) {
        const QRectF bounds = header->bounds();
        auto *line = new JurvanSeparator(QRectF(bounds.x(), bounds.height() - 0.5, bounds.width(), 0.5));
        line->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
        line->setTag(kHeaderLineTag);
        header->addSubview(line);
    }
    // Built anew on every reload, which is how the second button changes between block and unblock
    // once blockedByMe has changed.
    tableView()->setTableFooterView(buttonsFooterView());
}

pf::View *OtherUserHomeViewController::buttonsFooterView()
{
    const qreal width = tableView()->bounds().width();
    auto *footer = new pf::View(QRectF(0, 0, width, kButtonsFooterHeight));
    footer->setBackgroundColor(tableView()->backgroundColor());
    // Emptied before the new buttons are added, so that footerButton(0) and footerButton(1) name
    // those of this reload and not earlier ones.
    m_footerButtons.clear();
    const auto buttons = Sections::footerButtonsFor(Sections::isBlockedByMe(*user()));
    for (int i = 0; i < buttons.size(); ++i) {
        const Sections::FooterButton &described = buttons.at(i);
        auto *button = new pf::Button;
        // The first button runs from 15 to 60 and the second from 80 to 125, which leaves 15 below
        // it in a footer of 140, the same as above the first. A third button would need a higher
        // footer.
        button->setFrame(QRectF(kButtonSide, kButtonsTop + kButtonsStep * i, width - 2 * kButtonSide, kButtonHeight));
        button->setTitle(described.title);
        button->titleLabel()->setFont(pf::Font::boldSystem(17));
        button->setTitleColor(described.titleColor);
        button->setCornerRadius(kButtonHeight / 2);
        button->setClipsToBounds(true);
        button->setBorderWidth(0.5);
        button->setBorderColor(described.borderColor);
        // The disabled "发消息" keeps its white ground, so its grey title stays readable.
        if (!described.enabled)
            UIButtonDisenabledColor::setDisenabledBackgroundColor(button, described.background);
        UIButtonDisenabledColor::setBackgroundColor(button, described.background);
        UIButtonDisenabledColor::setEnabled(button, described.enabled);
        // Copied out of the description because the list of buttons is local and gone by the time
        // of a tap.
        const Sections::Action action = described.action;
        button->addTarget(this, pf::Control::TouchUpInside, [this, action](pf::Control *) {
            if (action == Sections::Action::SendMessage)
                sendMessage();
            else
                changeBlock(action == Sections::Action::Block);
        });
        footer->addSubview(button);
        m_footerButtons.append(button);
    }
    return footer;
}

// The checks run in order: a user and a bound account first, then the other user's block, and only
// then the way to the conversation. The block is tested before the way back too, so a blocked
// sender gets the toast and stays on this screen.
void OtherUserHomeViewController::sendMessage()
{
    if (!user() || !UIViewControllerExtensions::isWeiboBinded(this))
        return;
    if (Sections::isBlockedByOther(*user())) {
        JVSDUtilitiesToast::showToastInView(view(), BlockedByOtherText, kFailureSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    if (m_sendMessageType == BackToConversation) {
        // Going back takes the same path as the navigation button, so a block operation still
        // under way is cancelled here as well.
        navigationLeftButtonTapped();
        return;
    }
    auto conversation = ScreenByName::make(QStringLiteral("PublicViewController"));
    ScreenByName::set(conversation.get(), "taskId", user()->userId);
    ScreenByName::set(conversation.get(), "taskType", kOneToOneTask);
    ScreenByName::set(conversation.get(), "leftNaviButtonType", kConversationBackButton);
    if (conversation)
        conversation->setTitle(user()->userName);
    push(std::move(conversation), true);
}

// A user without id is refused by the facade at once, so the busy toast gives way to the failure.
void OtherUserHomeViewController::changeBlock(bool block)
{
    if (!user() || !UIViewControllerExtensions::isWeiboBinded(this))
        return;
    QPointer<OtherUserHomeViewController> self(this);
    // The callback shares ownership of the user, so the flag is stored in the model even if the
    // screen has gone by then; only the reload needs the screen. Until the callback runs,
    // blockedByMe is untouched and the buttons keep their old state.
    const std::shared_ptr<JurvanUser> changed = user();
    auto done = [self, changed, block] {
        changed->blockedByMe = block ? 1 : 0;
        if (self)
            self->queueReload();
    };
    // Assigned to a weak pointer, so this screen can cancel the operation but doesn't keep it
    // alive; once it has ended and been released, lock() gives null and there is nothing to
    // cancel.
    m_blockOperation = block ? BlockListUnblocking::block(changed, view(), done)
                             : BlockListUnblocking::unblock(changed, view(), done);
}

void OtherUserHomeViewController::navigationLeftButtonTapped()
{
    // The operation is cancelled before the pop, so leaving the screen by this button also gives
    // up an unfinished block or unblock.
    if (auto operation = m_blockOperation.lock())
        operation->cancel();
    m_blockOperation.reset();
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

// The conversation under this home stops its work before the stack goes.
void OtherUserHomeViewController::navigationRightButtonTapped()
{
    pf::NotificationCenter::defaultCenter().post(WillPopToRootNotification);
    const auto services = JurvanAppDelegateServices::current();
    pf::NavigationController *root = services ? services->rootNavigationController() : nullptr;
    if (!root)
        return;
    // A screen presented over the top one is not part of the stack, so it is dismissed separately
    // before the pop.
    if (pf::ViewController *top = root->topViewController(); top && top->presentedViewController())
        top->dismissViewController(true);
    root->popToRootViewController(true);
}

void OtherUserHomeViewController::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell,
                                                                                  quint32 accessoryType)
{
    // Only the phone button of a form shop card is handled. The cast gives null for another kind
    // of card, and a card without a shop is left alone too.
    auto *card = qobject_cast<JurvanFormShopCell *>(cell);
    if (accessoryType != JurvanShopCell::AccessoryPhone || !card || !card->form())
        return;
    const std::shared_ptr<JurvanShop> shop = card->form();
    const QString phone = shop->owner ? shop->owner->tel : QString();
    const QString formId = shop->formId;
    // The sheet's callback keeps copies of the two strings and not the card, because the table may
    // give the card another shop before the sheet is answered. The call is recorded only when both
    // id and number are there.
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, [formId, phone] {
        if (!formId.isEmpty() && !phone.isEmpty())
            JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(formId, phone);
    });
    if (sheet)
        sheet->showInView(view());
}

void OtherUserHomeViewController::formPhoneDidCall(const pf::Notification &notification)
{
    // The notification's object is the called shop's form id as a string. An id that isn't in the
    // list changes nothing, and the search stops at the first match.
    const QString formId = notification.object().toString();
    if (formId.isEmpty())
        return;
    for (qsizetype i = 0; i < m_shops.size(); ++i) {
        if (m_shops.at(i)->formId != formId)
            continue;
        // A copy, so the card, which ignores the shop it shows, takes the new count.
        auto called = std::make_shared<JurvanShop>(*m_shops.at(i));
        called->times = Sections::raisedTimes(called->times);
        // Replacing the list's pointer also leaves the old shop object unchanged for the rows and
        // callbacks that still hold it until the queued reload.
        m_shops[i] = called;
        queueReload();
        return;
    }
}

// Picks the target screen and the property its id goes into; the spelling differs, "userID" for
// the posts and "userId" for the others. The title is the text of the tapped row, so row and
// screen read alike.
void OtherUserHomeViewController::open(const OtherUserHomeSections::Entry &entry, const QString &title)
{
    const QString id = user() ? user()->userId : QString();
    std::unique_ptr<pf::ViewController> screen;
    bool hidesBottomBar = true;
    switch (entry) {
    case Sections::Entry::Posts:
        screen = ScreenByName::make(QStringLiteral("OtherUserForumViewController"));
        ScreenByName::set(screen.get(), "userID", id);
        break;
    case Sections::Entry::Liked:
    case Sections::Entry::Comments:
        screen = ScreenByName::make(QStringLiteral("OtherUserMessagesViewController"));
        // Likes and comments share one screen and differ only in this number: 0 for likes, 1 for
        // comments.
        ScreenByName::set(screen.get(), "requestType", entry == Sections::Entry::Liked ? 0 : 1);
        ScreenByName::set(screen.get(), "userId", id);
        break;
    case Sections::Entry::Articles:
        screen = ScreenByName::make(QStringLiteral("OtherUserPostsListViewController"));
        ScreenByName::set(screen.get(), "userId", id);
        // The articles screen is the one entry that keeps the bottom bar.
        hidesBottomBar = false;
        break;
    }
    if (screen)
        screen->setTitle(title);
    push(std::move(screen), hidesBottomBar);
}

void OtherUserHomeViewController::openShop(const std::shared_ptr<JurvanShop> &shop)
{
    auto screen = ScreenByName::make(QStringLiteral("ShopDetailViewController"));
    ScreenByName::set(screen.get(), "formId", shop->formId);
    push(std::move(screen), true);
}

void OtherUserHomeViewController::openGroupProduct(const std::shared_ptr<SimpleGroupProduct> &product)
{
    // This screen takes its product id through an initializer, so it is made from a request
    // instead of being made by name and then given properties.
    ScreenRequest request;
    request.className = QStringLiteral("BuyerGroupProductDetailViewController");
    request.initializer = ScreenRequest::Initializer::WithProductId;
    request.argument = product->productId;
    push(ScreenByName::make(request), true);
}

void OtherUserHomeViewController::showAllGroupProducts()
{
    auto screen = ScreenByName::make(QStringLiteral("UserCreatedGroupProductsViewController"));
    ScreenByName::set(screen.get(), "userId", user() ? user()->userId : QString());
    push(std::move(screen), true);
}

// The common way out for each screen opened from here; ownership of the new screen passes to
// FramePresenter.
void OtherUserHomeViewController::push(std::unique_ptr<pf::ViewController> screen, bool hidesBottomBar)
{
    FramePresenter::push(std::move(screen), this, hidesBottomBar);
}
