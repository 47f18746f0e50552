/*
 * Shows a shop's payout account as three table sections and opens the screens that change it.
 * getSellerInfo fetches the account, takeAccount stores it and posts a reload, and the reload
 * calls dataSourceDidBeginReload, which builds the sections anew from m_gatherAccount. Before
 * opening a screen whose result matters, the code registers a one-time observer for that screen's
 * notification. The handler then takes the account sent along or fetches it again, which leads
 * back to the same rebuild.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawSettingViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Withdraw/BankCardBindingBaseViewController.h"
#include "ViewControllers/Seller/Withdraw/CardBindingViewController.h"
#include "ViewControllers/Seller/Withdraw/CardCheckingViewController.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingViewController.h"
#include "ViewControllers/Seller/Withdraw/SellerAccountFetch.h"
#include "ViewControllers/Seller/Withdraw/WithdrawBottomAlignmentTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/WithdrawCardFooterView.h"
#include "ViewControllers/Seller/Withdraw/WithdrawGate.h"
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryViewController.h"
#include "ViewControllers/Seller/Withdraw/WithdrawSubtitleTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/WithdrawVerificationViewController.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

JV_REGISTER_VIEW_CONTROLLER(WithdrawSettingViewController)

namespace {

// Builds a tappable two-line menu row. The tap function is copied into the row's callback, so it
// outlives this call; the index path is dropped because each row has its own function.
std::shared_ptr<JurvanRow> withdrawMenuRow(const QString &text, const QString &detail, std::function<void()> tap)
{
    auto row = std::make_shared<JurvanRow>();
    row->text = text;
    row->detailText = detail;
    row->accessoryType = qint64(pf::TableViewCell::AccessoryType::DisclosureIndicator);
    row->setCellClass(WithdrawSubtitleTableViewCell::ClassName);
    row->height = WithdrawSubtitleTableViewCell::kHeight;
    row->callback = [tap](const pf::IndexPath &) { tap(); };
    return row;
}

SeparatorHeaderFooterView *withdrawGapHeader()
{
    auto *header = new SeparatorHeaderFooterView;
    header->setBackgroundColor(Qt::transparent);
    return header;
}

// The notice holds a line break and may wrap, hence no line limit. Its height therefore depends on
// the width, which addWithdrawSection measures.
RLBAttributedLabel *withdrawNoticeLabel(const QColor &background)
{
    ParagraphStyle style;
    style.lineSpacing = 4;
    style.firstLineHeadIndent = 9;
    style.headIndent = 9;
    auto *label = new RLBAttributedLabel;
    label->setBackgroundColor(background);
    label->setNumberOfLines(0);
    label->setAttributedText(AttributedText(WithdrawSettingViewController::NoticeText,
                                            {{AttributedText::FontAttribute, pf::Font::system(12)},
                                             {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)},
                                             {AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style)}}));
    return label;
}

} // namespace

WithdrawSettingViewController::WithdrawSettingViewController(QObject *parent) : PayoutSectionsViewController(parent)
{
    setTitle(Title);
}

WithdrawSettingViewController::~WithdrawSettingViewController()
{
    // The observers' lambdas hold a plain pointer to this screen, so none may stay registered
    // after it is gone.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

pf::CodingPtr WithdrawSettingViewController::formRecord() const
{
    return m_form;
}

void WithdrawSettingViewController::setFormRecord(const pf::CodingPtr &record)
{
    // A record of another type turns into null here, after which shopId() returns an empty string.
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

QString WithdrawSettingViewController::shopId() const
{
    return m_form ? m_form->formId : QString();
}

void WithdrawSettingViewController::viewDidLoad()
{
    PayoutSectionsViewController::viewDidLoad();
    getSellerInfo();
}

void WithdrawSettingViewController::getSellerInfo()
{
    QPointer<WithdrawSettingViewController> self(this);
    setActiveOperation(SellerAccountFetch::start(view(), this, shopId(), [self](const auto &account) {
        self->takeAccount(account);
    }));
}

void WithdrawSettingViewController::takeAccount(const std::shared_ptr<JurvanGatherAccount> &account)
{
    // The account is stored before the reload is posted, because the rebuild reads it from the
    // member.
    m_gatherAccount = account;
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void WithdrawSettingViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    // Until an account has arrived the table has no sections. The amount and withdraw sections
    // dereference the account, so they must not be built without this check.
    if (!m_gatherAccount)
        return;
    addMenuSection(dataSource);
    addAmountSection(dataSource);
    addWithdrawSection(dataSource);
}

void WithdrawSettingViewController::addMenuSection(JurvanTableViewDataSource *dataSource)
{
    auto section = std::make_shared<JurvanSection>();
    section->setHeaderView(withdrawGapHeader());
    section->headerHeight = kSectionHeaderHeight;
    section->footerHeight = 1;
    section->rows = {withdrawMenuRow(CardRowText, CardRowDetail, [this] { cardBindingRowCallback(); }),
                     withdrawMenuRow(PaymentRowText, PaymentRowDetail, [this] { paymentSettingRowCallback(); })};
    dataSource->addSectionDataSource(section);
}

void WithdrawSettingViewController::addAmountSection(JurvanTableViewDataSource *dataSource)
{
    auto amount = std::make_shared<JurvanRow>();
    amount->text = AmountRowText;
    amount->detailText = WithdrawGate::yuanText(m_gatherAccount->amount);
    auto total = std::make_shared<JurvanRow>();
    total->text = TotalRowText;
    total->detailText = WithdrawGate::yuanText(m_gatherAccount->withdrawTotal);
    total->accessoryType = qint64(pf::TableViewCell::AccessoryType::DisclosureIndicator);
    // Only the total opens a screen; the amount row has neither callback nor accessory.
    total->callback = [this](const pf::IndexPath &) { gatheredRowCallback(); };
    // The braces copy the shared pointers, not the rows, so these settings reach the same two rows
    // that are put in the section below.
    for (const auto &row : {amount, total}) {
        row->setCellClass(WithdrawBottomAlignmentTableViewCell::ClassName);
        row->height = kAmountRowHeight;
    }
    auto section = std::make_shared<JurvanSection>();
    section->setHeaderView(withdrawGapHeader());
    section->headerHeight = kSectionHeaderHeight;
    section->rows = {amount, total};
    auto *footer = new WithdrawCardFooterView(WithdrawGate::maskedCard(*m_gatherAccount));
    // The section needs its footer height as a number, so the footer is measured here, before it
    // is handed over.
    section->footerHeight = footer->sizeThatFits(QSizeF()).height();
    section->setFooterView(footer);
    dataSource->addSectionDataSource(section);
}

void WithdrawSettingViewController::addWithdrawSection(JurvanTableViewDataSource *dataSource)
{
    auto section = std::make_shared<JurvanSection>();
    const qreal width = tableView() ? tableView()->bounds().width() : 0;
    RLBAttributedLabel *notice = withdrawNoticeLabel(tableView() ? tableView()->backgroundColor() : QColor());
    // Measured at the table's width, since a narrower table wraps the notice onto more lines and
    // needs a taller header.
    section->headerHeight = PointRounding::up(notice->sizeThatFits(QSizeF(width, 0)).height());
    section->setHeaderView(notice);
    auto *footer = new ButtonHeaderFooterView;
    footer->topSeparator()->setHidden(true);
    pf::Button *button = footer->button();
    const WithdrawGate::ButtonState state = WithdrawGate::buttonState(*m_gatherAccount);
    // This branch adds no tap handler, so tapping the button while a withdrawal runs does not open
    // the verification screen.
    if (state == WithdrawGate::ButtonState::Processing) {
        button->setBackgroundColor(ProcessingColor);
        button->setTitle(ProcessingTitle);
    } else {
        const bool ready = state == WithdrawGate::ButtonState::Ready;
        button->setBackgroundColor(skinColor(ready ? SkinPalette::e : SkinPalette::c));
        button->setTitle(WithdrawTitle);
        // Ready and Unavailable share title and handler; the enabled flag and the colour tell them
        // apart.
        button->setEnabled(ready);
        button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { footerViewButtonTapped(); });
    }
    // Held in a QPointer, so withdrawButton() returns null once this button is destroyed, for
    // instance with its footer.
    m_withdrawButton = button;
    section->footerHeight = footer->sizeThatFits(QSizeF()).height();
    section->setFooterView(footer);
    dataSource->addSectionDataSource(section);
}

// Runs the handler for the next notification of this name only. The earlier observer is removed
// first: opening the verification screen, going back and opening it again leaves one observer, so
// didWithdraw runs once and not twice.
void WithdrawSettingViewController::observeOnce(const QString &name,
                                                void (WithdrawSettingViewController::*handler)(const pf::Notification &))
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, name);
    center.addObserver(this, name, [this, name, handler](const pf::Notification &notification) {
        // Removing the observer drops this lambda: take what it holds first.
        WithdrawSettingViewController *self = this;
        const auto call = handler;
        // The name is copied because the captured one would be destroyed with the lambda while the
        // call may still be reading it.
        pf::NotificationCenter::defaultCenter().removeObserver(self, QString(name));
        (self->*call)(notification);
    });
}

// Takes over the screen: without a navigation controller it is deleted, so callers must not touch
// it after this call.
void WithdrawSettingViewController::push(pf::ViewController *screen)
{
    if (pf::NavigationController *navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        delete screen;
}

void WithdrawSettingViewController::cardBindingRowCallback()
{
    // A card needs a phone number first. With one, the card screen opens directly; otherwise the
    // phone screen opens and didBind continues from there.
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    if (user && !user->phoneNumber.isEmpty()) {
        push(controllerForCardBinding());
        return;
    }
    observeOnce(JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification,
                &WithdrawSettingViewController::didBind);
    // If no screen can be made under this name, nothing is pushed; otherwise release() hands
    // ownership to push.
    if (auto binding = ScreenByName::make(JVSDUtilitiesPhoneBinding::PhoneBindingViewController))
        push(binding.release());
}

pf::ViewController *WithdrawSettingViewController::controllerForCardBinding()
{
    // A valid account leads to checking its card, anything else, including no account yet, to
    // binding one. Each path observes its own notification before the screen exists, so the result
    // cannot be missed.
    if (m_gatherAccount && m_gatherAccount->isValid()) {
        observeOnce(CardCheckingViewController::DidAlterNotification, &WithdrawSettingViewController::didAlter);
        auto *checking = new CardCheckingViewController;
        checking->initWithGatherAccount(m_gatherAccount, shopId());
        return checking;
    }
    observeOnce(BankCardBindingBaseViewController::DidUpdateNotification, &WithdrawSettingViewController::didUpdate);
    auto *binding = new CardBindingViewController;
    binding->initWithGatherAccount(m_gatherAccount, shopId());
    return binding;
}

void WithdrawSettingViewController::didBind(const pf::Notification &)
{
    pf::NavigationController *navigation = navigationController();
    if (!navigation || !navigation->viewControllers().contains(this))
        return;
    QList<pf::ViewController *> stack = navigation->viewControllers();
    // Cuts the stack just after this screen and puts the card screen there, so going back skips
    // phone binding. With [A, this, B] the index is 1, mid(0, 2) keeps [A, this], and the result
    // is [A, this, card].
    stack = stack.mid(0, stack.indexOf(this) + 1);
    stack.append(controllerForCardBinding());
    navigation->setViewControllers(stack, true);
}

void WithdrawSettingViewController::didUpdate(const pf::Notification &)
{
    // The notification's object is not read here, so the account is fetched again.
    getSellerInfo();
    popBackHere();
}

void WithdrawSettingViewController::didAlter(const pf::Notification &notification)
{
    // An account sent along saves a request; without one it is fetched. Unlike didUpdate, this
    // handler leaves the navigation stack alone.
    const auto account = notification.object().value<std::shared_ptr<JurvanGatherAccount>>();
    if (account)
        takeAccount(account);
    else
        getSellerInfo();
}

void WithdrawSettingViewController::paymentSettingRowCallback()
{
    auto *settings = new PaymentSettingViewController;
    settings->initWithShop(m_form);
    push(settings);
}

void WithdrawSettingViewController::gatheredRowCallback()
{
    auto *history = new WithdrawHistoryViewController;
    history->initWithShopId(shopId());
    history->setHidesBottomBarWhenPushed(true);
    push(history);
}

void WithdrawSettingViewController::footerViewButtonTapped()
{
    // Registered before the screen is pushed, so a withdrawal made there is reported back to
    // didWithdraw.
    observeOnce(WithdrawVerificationViewController::DidWithdrawNotification, &WithdrawSettingViewController::didWithdraw);
    auto *verification = new WithdrawVerificationViewController;
    verification->initWithGatherAccount(m_gatherAccount, shopId());
    push(verification);
}

void WithdrawSettingViewController::didWithdraw(const pf::Notification &notification)
{
    // Returns to this screen in either case, but only an account sent along replaces the one
    // shown.
    if (const auto account = notification.object().value<std::shared_ptr<JurvanGatherAccount>>())
        takeAccount(account);
    popBackHere();
}

void WithdrawSettingViewController::popBackHere()
{
    // Pops to this screen rather than by one step, so all screens above it close, however many
    // were opened.
    if (pf::NavigationController *navigation = navigationController())
        navigation->popToViewController(this, true);
}
