/*
 * Lists the bound card as four fixed rows and follows a change made in the altering form. A tap on
 * the right button subscribes to the form's update notification and pushes the form; the
 * notification runs didUpdate(), which fetches the account again and pops back here. The fetch's
 * answer stores the new account, queues a table reload and, if a change is pending, posts
 * DidAlterNotification. m_shouldPostAlterNotification carries that pending state from the save to
 * the answer.
 */
#include "ViewControllers/Seller/Withdraw/CardCheckingViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanBank.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/MaskedPhoneText.h"
#include "Core/Utilities/NSStringExtensions.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Withdraw/BankCardBindingBaseViewController.h"
#include "ViewControllers/Seller/Withdraw/CardAlteringViewController.h"
#include "ViewControllers/Seller/Withdraw/SellerAccountFetch.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCellItem.h"

JV_REGISTER_VIEW_CONTROLLER(CardCheckingViewController)

CardCheckingViewController::CardCheckingViewController(QObject *parent) : BankCardBaseViewController(parent)
{
    setTitle(Title);
}

CardCheckingViewController::~CardCheckingViewController()
{
    // The handler added on a tap captures this and may still be registered, for example when the
    // form was left without saving.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void CardCheckingViewController::initWithGatherAccount(const std::shared_ptr<JurvanGatherAccount> &account,
                                                       const QString &shopId)
{
    m_gatherAccount = account;
    m_shopId = shopId;
    // The account gives the bank's name, and that is all that is set on the bank made here; a null
    // account gives an empty name.
    auto bank = std::make_shared<JurvanBank>();
    bank->name = account ? account->bankName : QString();
    setSelectedBank(bank);
}

void CardCheckingViewController::loadNavigationBar()
{
    // The base call comes first, because the button is attached to navigationBar() at the end.
    BankCardBaseViewController::loadNavigationBar();
    m_rightButton = new pf::Button(kRightButtonFrame);
    m_rightButton->setTitle(AlterTitle);
    m_rightButton->setTitleColor(skinColor(SkinPalette::i));
    m_rightButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_rightButton);
}

void CardCheckingViewController::reloadItems()
{
    BankCardBaseViewController::reloadItems();
    const QColor color = skinColor(SkinPalette::b);
    // The phone is the current user's, not a field of the gather account; with no user the row
    // gets an empty number to mask.
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    const QString phone = user ? user->phoneNumber : QString();
    const auto row = [color](const QString &label, const QString &value) {
        return BankCardTableViewCellItem::itemWithText(label, value, color, QString());
    };
    appendItem(row(BankCardBindingBaseViewController::PhoneLabel, MaskedPhoneText::of(phone)));
    appendItem(row(BankCardBindingBaseViewController::NameLabel, m_gatherAccount ? m_gatherAccount->name : QString()));
    appendItem(row(BankCardBindingBaseViewController::BankLabel, selectedBank() ? selectedBank()->name : QString()));
    // The number goes through alphanumeric() first, so the mask works on that result and not on
    // the text as stored.
    appendItem(row(BankCardBindingBaseViewController::AccountLabel,
                   NSStringExtensions::maskedStringForBankCard(
                       NSStringExtensions::alphanumeric(m_gatherAccount ? m_gatherAccount->account : QString()))));
}

void CardCheckingViewController::navigationRightButtonTapped()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    // Drops an earlier subscription, so that opening the form twice before a save does not run
    // didUpdate() twice.
    center.removeObserver(this, BankCardBindingBaseViewController::DidUpdateNotification);
    center.addObserver(this, BankCardBindingBaseViewController::DidUpdateNotification,
                       [this](const pf::Notification &) { didUpdate(); });
    auto *altering = new CardAlteringViewController;
    altering->initWithGatherAccount(m_gatherAccount, m_shopId);
    // Without a navigation controller nothing takes the form over, so it is deleted here.
    if (pf::NavigationController *navigation = navigationController())
        navigation->pushViewController(altering, true);
    else
        delete altering;
}

void CardCheckingViewController::didUpdate()
{
    // One save is handled per tap; the next tap subscribes again.
    pf::NotificationCenter::defaultCenter().removeObserver(this, BankCardBindingBaseViewController::DidUpdateNotification);
    // Set before the fetch starts, because the fetch's callback reads the flag.
    m_shouldPostAlterNotification = true;
    getSellerInfo();
    // Removes whatever lies above this screen, the altering form included, without waiting for the
    // fetch to answer.
    if (pf::NavigationController *navigation = navigationController())
        navigation->popToViewController(this, true);
}

void CardCheckingViewController::getSellerInfo()
{
    QPointer<CardCheckingViewController> self(this);
    setActiveOperation(SellerAccountFetch::start(view(), this, m_shopId, [self](const auto &account) {
        self->m_gatherAccount = account;
        // The reload runs later from the main queue; the screen may be gone by then, hence the
        // check of self inside.
        pf::MainQueue::post(self.data(), [self] {
            if (self)
                self->reloadTableView();
        });
        if (self->m_shouldPostAlterNotification) {
            // Cleared before posting, so that a later getSellerInfo(), even one called by an
            // observer of this post, does not announce the same change again.
            self->m_shouldPostAlterNotification = false;
            pf::NotificationCenter::defaultCenter().post(DidAlterNotification, QVariant::fromValue(account));
        }
    }));
}
