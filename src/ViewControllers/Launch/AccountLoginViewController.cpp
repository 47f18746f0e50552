/*
 * Shows a sign-in form and runs the request behind it. Each reload rebuilds the sections in
 * dataSourceDidBeginReload from the account, password and prompt held in members, and the table
 * callbacks answer from that model. A cell's text reaches those members only when its editing
 * ends, so a login first makes the fields resign and then reads them. The outcome returns as a
 * message that becomes the prompt under the inputs at the next reload.
 */
#include "ViewControllers/Launch/AccountLoginViewController.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Window.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Launch/AccountLoginReply.h"
#include "ViewControllers/Launch/AccountNavigation.h"
#include "ViewControllers/Registration/AccountNotifications.h"
#include "ViewControllers/Registration/AccountRefusalText.h"
#include "ViewControllers/Registration/ForgotFlowViewController.h"
#include "ViewControllers/Shared/FormCells/AccountLoginTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"

JV_REGISTER_VIEW_CONTROLLER(AccountLoginViewController)

namespace {

SeparatorHeaderFooterView *textBand(const QString &text, const QString &colorKey, const QFont &font,
                                    const QMarginsF &inset)
{
    auto *band = new SeparatorHeaderFooterView;
    band->setBackgroundColor(Qt::transparent);
    band->textLabel()->setText(text);
    band->textLabel()->setTextColor(skinColor(colorKey.toLatin1().constData()));
    band->textLabel()->setFont(font);
    band->setTextInset(inset);
    // Comes last, so that text, font and inset are all set when the band is measured; callers copy
    // its frame height into the section.
    band->sizeToFit();
    return band;
}

ButtonHeaderFooterView *buttonBand(const QMarginsF &inset, const QString &title)
{
    auto *band = new ButtonHeaderFooterView;
    band->setTextInset(inset);
    band->topSeparator()->setHidden(true);
    band->bottomSeparator()->setHidden(true);
    band->button()->setTitle(title);
    band->sizeToFit();
    return band;
}

} // namespace

AccountLoginViewController::AccountLoginViewController() : JurvanTableViewController(pf::TableView::Style::Grouped)
{
    setTitle(QStringLiteral("登录"));
    setHidesBottomBarWhenPushed(true);
    m_dataSource.setDelegate(this);
}

void AccountLoginViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
}

void AccountLoginViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // The first fill is queued on the main queue instead of being run inside viewDidLoad.
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void AccountLoginViewController::reloadTableView()
{
    // The model has to be rebuilt before the table asks for it, or the table would be filled from
    // the old sections. Without a table only the model is renewed.
    m_dataSource.reloadDataSource();
    if (tableView())
        tableView()->reloadData();
}

// The row's text is what was typed so far, which is how the input survives a reload; detailText
// carries the placeholder.
std::shared_ptr<JurvanRow> AccountLoginViewController::inputRow(const QString &text, const QString &placeholder,
                                                                const QString &image) const
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(QStringLiteral("AccountLoginTableViewCell"));
    row->height = AccountLoginTableViewCell::height();
    row->text = text;
    row->detailText = placeholder;
    row->image = UIImageThemes::imageWithCurrentThemeNamed(image);
    return row;
}

void AccountLoginViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    // Every reload makes new row objects. The cell callbacks tell account from password by
    // comparing a cell's row with these two pointers, so a cell still holding a row from before
    // the reload matches neither.
    m_accountRow = inputRow(m_inputAccount, QStringLiteral("手机号/用户名"), QStringLiteral("icon_account"));
    m_accountRow->returnKeyType = pf::ReturnKeyType::Next;
    m_passwordRow = inputRow(m_inputPassword, QStringLiteral("密码"), QStringLiteral("icon_password"));
    m_passwordRow->separatorHidden = true;
    m_passwordRow->secureTextEntry = true;
    m_passwordRow->returnKeyType = pf::ReturnKeyType::Done;

    auto inputs = std::make_shared<JurvanSection>();
    inputs->rows = {m_accountRow, m_passwordRow};
    SeparatorHeaderFooterView *header = textBand(QStringLiteral("我已有账号:"), SkinPalette::b,
                                                 pf::Font::boldSystem(15), QMarginsF(15, 20, 15, 10));
    inputs->setHeaderView(header);
    inputs->headerHeight = header->frame().height();
    // The band gets its text only when it is built, so a new prompt needs a reload to appear. Its
    // height is measured anew each time along with the text.
    SeparatorHeaderFooterView *footer =
        textBand(m_prompt, SkinPalette::e, pf::Font::system(15), QMarginsF(15, 8, 0, 13));
    footer->topSeparator()->setHidden(false);
    footer->bottomSeparator()->setHidden(true);
    inputs->setFooterView(footer);
    inputs->footerHeight = footer->frame().height();
    dataSource->addSectionDataSource(inputs);

    auto buttons = std::make_shared<JurvanSection>();
    ButtonHeaderFooterView *login = buttonBand(QMarginsF(10, 0, 10, 0), QStringLiteral("登录"));
    login->button()->setBackgroundColor(skinColor(SkinPalette::d));
    login->button()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *sender) {
        loginButtonTapped(qobject_cast<pf::Button *>(sender));
    });
    // Remembered so that Return on the password row can start the login with this same button,
    // through cellDidEndEditing.
    m_buttonHeaderFooterView = login;
    buttons->setHeaderView(login);
    buttons->headerHeight = login->frame().height();
    ButtonHeaderFooterView *forget = buttonBand(QMarginsF(110, 0, 110, 0), QStringLiteral("忘记密码？"));
    forget->button()->setBackgroundColor(Qt::transparent);
    forget->button()->titleLabel()->setFont(pf::Font::boldSystem(14));
    forget->button()->setTitleColor(skinColor(SkinPalette::b));
    forget->button()->titleLabel()->setShadowColor(Qt::white);
    forget->button()->titleLabel()->setShadowOffset(QSizeF(0, 1));
    forget->button()->setContentVerticalAlignment(pf::Control::VerticalAlignment::Bottom);
    forget->button()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { forgetButtonTapped(); });
    buttons->setFooterView(forget);
    buttons->footerHeight = forget->frame().height();
    dataSource->addSectionDataSource(buttons);
}

// Passes this screen as the notification's object, so that a receiver can tell which form is
// meant.
void AccountLoginViewController::postResignRequest()
{
    pf::NotificationCenter::defaultCenter().post(AccountLoginTableViewCell::RequestResignFirstResponderNotification,
                                                 QVariant::fromValue<QObject *>(this));
}

void AccountLoginViewController::loginButtonTapped(pf::Button *button)
{
    // Must come before the inputs are read below: the field being edited hands over its text only
    // in cellDidEndEditing. This counts on the resign being carried out before the call returns.
    postResignRequest();
    // A reload replaces the button bands, so the button may be gone by the time the answer
    // arrives; the weak pointer lets the block skip it then.
    QPointer<pf::Button> guard(button);
    // Disabled while the request runs, so that a second tap does not send another one.
    if (button)
        button->setEnabled(false);
    loginIfPossibleWithUserName(m_inputAccount, m_inputPassword, [guard] {
        if (guard)
            guard->setEnabled(true);
    });
}

void AccountLoginViewController::loginIfPossibleWithUserName(const QString &userName, const QString &password,
                                                             std::function<void()> block)
{
    if (JVSDUtilities::isEmptyString(userName)) {
        JVSDUtilitiesToast::showToastInView(view(), InvalidAccountText, 2, JVSDUtilitiesToast::kGravityCenter);
        // The block runs here too, otherwise the button disabled by loginButtonTapped would stay
        // so after an empty account.
        if (block)
            block();
        return;
    }
    // A password never typed is a null string and is passed on as an empty, non-null one.
    loginWithUserName(userName, password.isNull() ? QStringLiteral("") : password,
                      [this, block = std::move(block)](const QString &message) {
                          // On success the message is null, which wipes the words of an earlier
                          // refusal. The raw this is usable here because loginWithUserName calls
                          // its completion only while the screen exists.
                          m_prompt = message;
                          pf::MainQueue::post(this, [this] { reloadTableView(); });
                          if (block)
                              block();
                      });
}

void AccountLoginViewController::loginWithUserName(const QString &userName, const QString &password,
                                                   std::function<void(const QString &message)> completion)
{
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("正在登录…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<AccountLoginViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::loginWithUserName(
        userName, password,
        [screen, completion = std::move(completion)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // Done before the checks below, so the "正在登录…" toast goes away even when the screen is
            // gone or the request was cancelled.
            JVSDUtilitiesToast::removeToastFromParentView();
            // A cancelled request is no refusal: it leaves the prompt and the stored user as they
            // were.
            if (!screen || AccountRefusalText::isCancelled(error))
                return;
            const AccountLoginReply outcome = AccountLoginReply::read(reply, error);
            if (outcome.succeeded()) {
                if (!outcome.columns().isUndefined())
                    JurvanSDLibrary::clipsWithColumnsData(outcome.columns());
                if (!outcome.vendors().isUndefined())
                    SocialVendors::didGetVendorsData(outcome.vendors());
                // User and token are stored before the notification is posted, so its observers
                // already find the new account in place.
                JurvanSDLibrary::setUser(outcome.user(), outcome.token());
                pf::NotificationCenter::defaultCenter().post(AccountLoginViewControllerDidLoginNotification);
                // Over the window, after the page's opener has closed it on the notification.
                pf::View *window = JurvanAppDelegateServices::current()->window();
                // The screen is tested again because an observer of the notification may have
                // destroyed it; its view is only the fallback when there is no window.
                if (pf::View *over = window ? window : (screen ? screen->view() : nullptr))
                    JVSDUtilitiesToast::showToastInView(over, SignedInText, 2, JVSDUtilitiesToast::kGravityCenter);
            }
            if (screen)
                completion(outcome.message());
        }));
}

void AccountLoginViewController::forgetButtonTapped()
{
    // In styles 3 and 4 the flow goes on the root stack if there is one. With no stack at all the
    // tap does nothing.
    pf::NavigationController *stack =
        AccountNavigation::usesRootStack() ? AccountNavigation::stackForFlows(this) : navigationController();
    if (!stack)
        return;
    auto *flow = new ForgotFlowViewController(stack);
    flow->setTitle(QStringLiteral("忘记密码"));
    // Set before the flow starts, so that its end is reported to flowViewControllerDidFinish.
    flow->setDelegate(this);
    flow->startFlow();
}

void AccountLoginViewController::flowViewControllerDidFinish(JurvanRegistrationFlowSuperViewController *flow)
{
    flow->finishFlow();
    // Only status 3 closes this page as well, and only if it was presented; with any other status
    // the user is back at the form after the flow ends.
    if (flow->flowStatus() == 3 && FramePresenter::isPresented(this))
        dismissViewController(true);
}

bool AccountLoginViewController::cellShouldBeginEditing(AccountLoginTableViewCell *cell)
{
    // Set when editing begins and cleared by Return on the password row; cellDidEndEditing uses it
    // to tell a submit from a mere loss of focus.
    m_editingCell = cell;
    return true;
}

void AccountLoginViewController::cellDidEndEditing(AccountLoginTableViewCell *cell)
{
    if (cell->row() == m_accountRow) {
        m_inputAccount = cell->textField()->text();
    } else if (cell->row() == m_passwordRow) {
        m_inputPassword = cell->textField()->text();
        // Return on the password row clears m_editingCell and then resigns, so the login starts
        // here, after the password was stored. If editing ends through a drag, a row selection or
        // the login button, the pointer is still set and the text is just stored; without this
        // test a tap on the button would log in twice.
        if (!m_editingCell && m_buttonHeaderFooterView)
            loginButtonTapped(m_buttonHeaderFooterView->button());
    }
}

bool AccountLoginViewController::cellShouldReturn(AccountLoginTableViewCell *cell)
{
    if (cell->row() == m_accountRow) {
        // Return on the account row asks for the focus to move and sends nothing; the cell goes
        // along to show where Return was pressed.
        pf::NotificationCenter::defaultCenter().post(AccountLoginTableViewCell::RequestBecomeFirstResponderNotification,
                                                     QVariant::fromValue<QObject *>(cell));
    } else {
        // Has to precede the resign, which leads to cellDidEndEditing, where a null pointer means
        // submit.
        m_editingCell = nullptr;
        postResignRequest();
    }
    return true;
}

// This and the following table callbacks only forward to m_dataSource, so a change to the form
// belongs in dataSourceDidBeginReload.
int AccountLoginViewController::numberOfSectionsInTableView(pf::TableView *tableView)
{
    return m_dataSource.numberOfSectionsInTableView(tableView);
}

int AccountLoginViewController::tableViewNumberOfRowsInSection(pf::TableView *tableView, int section)
{
    return m_dataSource.tableViewNumberOfRowsInSection(tableView, section);
}

pf::TableViewCell *AccountLoginViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                             const pf::IndexPath &indexPath)
{
    return m_dataSource.tableViewCellForRowAtIndexPath(tableView, indexPath);
}

qreal AccountLoginViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                   const pf::IndexPath &indexPath)
{
    return m_dataSource.tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

qreal AccountLoginViewController::tableViewHeightForHeaderInSection(pf::TableView *tableView, int section)
{
    return m_dataSource.tableViewHeightForHeaderInSection(tableView, section);
}

qreal AccountLoginViewController::tableViewHeightForFooterInSection(pf::TableView *tableView, int section)
{
    return m_dataSource.tableViewHeightForFooterInSection(tableView, section);
}

pf::View *AccountLoginViewController::tableViewViewForHeaderInSection(pf::TableView *tableView, int section)
{
    return m_dataSource.tableViewViewForHeaderInSection(tableView, section);
}

pf::View *AccountLoginViewController::tableViewViewForFooterInSection(pf::TableView *tableView, int section)
{
    return m_dataSource.tableViewViewForFooterInSection(tableView, section);
}

void AccountLoginViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                  const pf::IndexPath &indexPath)
{
    // Ends any editing first, so the typed text is stored before the data source handles the
    // selection.
    postResignRequest();
    m_dataSource.tableViewDidSelectRowAtIndexPath(tableView, indexPath);
}

void AccountLoginViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    // Dragging the table ends the editing and keeps the text; it starts no login, as m_editingCell
    // is still set.
    postResignRequest();
}
