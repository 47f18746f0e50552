/*
 * Shows a one-row table whose cell holds the whole form, a text view with an e-mail field. The
 * send button and the field's return key both end in sendButtonTapped, which checks the text, then
 * the address, remembers the address and sends both as one string. m_sending blocks further sends
 * until the reply arrives; success leaves the screen, failure shows a toast and keeps the form for
 * another try.
 */
#include "ViewControllers/Settings/FeedbackViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"
#include "Core/Config/PerAppKey.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

FeedbackViewController::FeedbackViewController()
{
    setHidesBottomBarWhenPushed(true);
}

QString FeedbackViewController::contentFor(const QString &text, const QString &address)
{
    return QStringLiteral("%1\nEmail: %2").arg(text, address);
}

QString FeedbackViewController::rememberedEmail()
{
    return pf::UserDefaults::standardUserDefaults().stringForKey(PerAppKey::forName(EmailKeyName));
}

void FeedbackViewController::viewDidLoad()
{
    SettingsSuperViewController::viewDidLoad();
    tableView()->setScrollEnabled(false);
    setNavigationBarTitle(QStringLiteral("意见反馈"));
    setNavigationLeftButtonToBackButton();
    auto *send = new pf::Button(QRectF(255, 6, 55, 32));
    send->setTitle(QStringLiteral("发送"));
    send->setTitleColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::i));
    send->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { sendButtonTapped(); });
    navigationBar()->setRightButton(send);
}

qreal FeedbackViewController::rowHeight()
{
    // The row fills what the fixed deductions and the navigation bar leave: a view 568 high with a
    // bar of 44 gives 568 - 252 - 30 - 30 - 44 = 212.
    return view()->bounds().height() - 252 - 30 - 30 - navigationBar()->frame().height();
}

int FeedbackViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 1;
}

int FeedbackViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return 1;
}

qreal FeedbackViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return rowHeight();
}

pf::TableViewCell *FeedbackViewController::tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &)
{
    // A reused cell already contains the form with whatever the user has typed, so it goes back
    // untouched and m_textView still points into it.
    if (auto *reused = table->dequeueReusableCell(QStringLiteral("CellIdentifier")))
        return reused;
    auto *cell = new pf::TableViewCell(QStringLiteral("CellIdentifier"));
    cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    cell->setFrame(QRectF(0, 0, table->bounds().width(), rowHeight()));
    m_textView = new JVSDFeedbackTextView(QRectF(0, 0, cell->bounds().width(), rowHeight()),
                                          JVSDFeedbackTextView::EmailFieldStyle, cell->contentView());
    m_textView->setBackgroundColor(Qt::transparent);
    m_textView->setSeparatorColor(QColor(170, 170, 170));
    m_textView->setDelegate(this);
    const QString remembered = rememberedEmail();
    if (!remembered.isEmpty())
        m_textView->setEmailAddress(remembered);
    return cell;
}

bool FeedbackViewController::JVSDFeedbackTextViewShouldReturn(JVSDFeedbackTextView *)
{
    sendButtonTapped();
    return true;
}

void FeedbackViewController::showToastWithText(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void FeedbackViewController::leftNavigationButtonTapped()
{
    // The text view exists only once the table has asked for its cell, so leaving before that
    // finds a null pointer here.
    if (m_textView)
        m_textView->resignFirstResponder();
    SettingsSuperViewController::leftNavigationButtonTapped();
}

void FeedbackViewController::sendButtonTapped()
{
    // One opinion at a time: a second tap while the first is on its way would send it twice.
    if (!m_textView || isSending())
        return;
    m_textView->resignFirstResponder();
    const QString text = m_textView->text();
    const QString address = m_textView->emailAddress();
    if (JVSDUtilities::isEmptyString(text)) {
        showToastWithText(EmptyTextMessage);
        return;
    }
    if (!JVSDUtilities::isValidateEmail(address)) {
        showToastWithText(InvalidEmailMessage);
        return;
    }
    // Stored before the call goes out, so the address is remembered even if sending fails. Only an
    // address that passed the check above gets here.
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(address, PerAppKey::forName(EmailKeyName));
    defaults.synchronize();
    // Set before the call, so that a reply handled during the call itself could still clear it
    // afterwards.
    m_sending = true;
    // The reply may arrive after the screen is gone; the guard is null then and the callback
    // touches nothing.
    QPointer<FeedbackViewController> guard(this);
    JurvanSDLibraryUserServices::feedbackWithContent(contentFor(text, address),
                                                     [guard](bool succeeded, const std::optional<pf::Error> &) {
        if (!guard)
            return;
        // Cleared on both outcomes, so that a failed send can be repeated with the same text.
        guard->m_sending = false;
        if (succeeded)
            guard->leftNavigationButtonTapped();
        else
            guard->showToastWithText(FailedMessage);
    });
}

JV_REGISTER_VIEW_CONTROLLER(FeedbackViewController)
