/*
 * Shows a user's profile as a grouped table of basic details, account details and social accounts,
 * with a sign-out button below. The rows are rebuilt from m_user and m_userScore at each reload,
 * so a change shows only after reloadTableView runs. Most edits happen on screens pushed by name;
 * a newly stored user comes back through a notification that replaces m_user and reloads. A new
 * avatar passes through picker, crop, upload and profile update in turn, each step starting the
 * next from its callback. Callbacks of server calls hold the screen weakly, because it may close
 * before the answer arrives.
 */
#include "ViewControllers/PersonalDetail/JurvanUserInfoViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"
#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/Weibo/SinaWeibo.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/UserAvatarTableViewCell.h"
#include "ViewControllers/PersonalDetail/UserInfoTableViewCell.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarCropStep.h"
#include "ViewControllers/Shared/OpenAuth/OpenAuthViewController.h"
#include "ViewControllers/Shared/OpenAuth/SocialSignInFailure.h"

#include <QStringList>

JV_REGISTER_VIEW_CONTROLLER(JurvanUserInfoViewController)

namespace {

// Serves as the first section's header height and as the footer height of each section. Between
// two sections the table therefore leaves 0.1 of footer plus 15 of header, 15.1 in all.
constexpr qreal kThinSpace = 0.1;
constexpr qreal kSectionSpace = 15;
// Compared in vendorTapped, where it selects the application's own authorisation bridge instead of
// OpenAuthViewController, and in unbind, where the local client has to be logged out as well.
const QString sinaWeiboVendorId = QStringLiteral("11");
// Signing in with these is offered elsewhere; they have no row here.
const QStringList vendorsWithoutRow{QStringLiteral("15"), QStringLiteral("16")};

// For short notices that end a step. Progress messages call the overload without a duration
// instead and are taken down by removeToastFromParentView in the callback.
void showToast(pf::View *view, const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view, text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

} // namespace

// The title and the left button type must be set before the view loads: loadView builds the back
// button from the type, and viewDidLoad copies the title into the bar.
JurvanUserInfoViewController::JurvanUserInfoViewController(QObject *parent) : JVBaseViewController(QString(), parent)
{
    setTitle(TitleText);
    setLeftNaviButtonType(JVNavigationBar::Back);
    m_rows.setDelegate(this);
}

// Either record may be null. Without a user the rows show blank values, and without a score the
// level row shows 0.
JurvanUserInfoViewController::JurvanUserInfoViewController(const std::shared_ptr<JurvanUser> &user,
                                                           const std::shared_ptr<JurvanUserScore> &userScore,
                                                           QObject *parent)
    : JurvanUserInfoViewController(parent)
{
    m_user = user;
    m_userScore = userScore;
}

JurvanUserInfoViewController::~JurvanUserInfoViewController()
{
    // The observer blocks capture a bare this, so they must be gone before the object is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The table's data source and delegate is m_rows, a member that dies with this object, so a
    // table that is still alive has to be detached from it first.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

pf::CodingPtr JurvanUserInfoViewController::userRecord() const
{
    return m_user;
}

void JurvanUserInfoViewController::setUserRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null, which the rows treat as no user. Nothing is reloaded
    // here; the new value shows at the next reload, for example in viewDidAppear.
    m_user = std::dynamic_pointer_cast<JurvanUser>(record);
}

pf::CodingPtr JurvanUserInfoViewController::userScoreRecord() const
{
    return m_userScore;
}

void JurvanUserInfoViewController::setUserScoreRecord(const pf::CodingPtr &record)
{
    m_userScore = std::dynamic_pointer_cast<JurvanUserScore>(record);
}

// Building the screen

void JurvanUserInfoViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    const QRectF area = root->bounds();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, area.width(), FrameMetrics::kNavigationBarHeight));
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType());
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(back);
    const qreal top = m_navigationBar->frame().bottom();
    // The table takes what the bar leaves: its top is the bar's bottom edge and its height is the
    // remainder of the screen.
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top), pf::TableView::Style::Grouped);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorInset(QMarginsF(15, 0, 0, 0));
    // m_rows fills both roles, so a tap reaches this class through the callback stored in the row,
    // not through a table delegate method here.
    m_tableView->setDataSource(&m_rows);
    m_tableView->setDelegate(&m_rows);
    // Must follow the creation and colouring of the table, since footer() reads m_tableView's
    // background colour.
    m_tableView->setTableFooterView(footer(area.width()));
    root->addSubview(m_tableView);
    // Added after the table so that the bar lies above it.
    root->addSubview(m_navigationBar);
}

pf::View *JurvanUserInfoViewController::footer(qreal width)
{
    auto *footer = new pf::View(QRectF(0, 0, width, kFooterHeight));
    footer->setBackgroundColor(m_tableView->backgroundColor());
    // The margins are left 10, top 15, right 10 and bottom 45. With a width of 375 the button is
    // 355 wide, starts 15 below the footer's top and leaves 45 free beneath it.
    m_logoutButton = new pf::Button(footer->bounds().marginsRemoved(QMarginsF(10, 15, 10, 45)));
    m_logoutButton->setBackgroundColor(skinColor(SkinPalette::e));
    m_logoutButton->setCornerRadius(2.5);
    m_logoutButton->setClipsToBounds(true);
    m_logoutButton->setTitle(LogoutText);
    m_logoutButton->setTitleColor(Qt::white);
    m_logoutButton->titleLabel()->setFont(pf::Font::boldSystem(18));
    m_logoutButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { logoutButtonTapped(); });
    footer->addSubview(m_logoutButton);
    return footer;
}

void JurvanUserInfoViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    // Catches a user stored by any part of the application, including the refresh at the end of an
    // avatar change and the anonymous user stored on signing out.
    pf::NotificationCenter::defaultCenter().addObserver(this, JurvanSDLibraryAccount::NewUserDidStoreNotification,
                                                        [this](const pf::Notification &n) { userDidStore(n); });
}

void JurvanUserInfoViewController::viewDidAppear(bool animated)
{
    JVBaseViewController::viewDidAppear(animated);
    // loadView leaves the table without rows, so this normally fills it the first time. Later it
    // picks up what was changed on a screen pushed from here.
    reloadTableView();
}

void JurvanUserInfoViewController::reloadTableView()
{
    // The sections have to be rebuilt, through dataSourceDidBeginReload, before the table asks for
    // them again.
    m_rows.reloadDataSource();
    if (m_tableView)
        m_tableView->reloadData();
}

// The rows

void JurvanUserInfoViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *)
{
    // The order of the addSection calls is the order on screen.
    addSection(QStringLiteral("基本信息"), kThinSpace, basicRows());
    addSection(QStringLiteral("详细信息"), kSectionSpace, detailRows());
    QList<std::shared_ptr<JurvanRow>> vendors;
    for (const auto &vendor : SocialVendors::vendors().value_or(SocialVendors::VendorList()))
        if (vendor && !vendorsWithoutRow.contains(vendor->vendorId))
            vendors.append(vendorRow(vendor));
    // Added even when the vendor list is absent or wholly filtered out; the section then has a
    // title and no rows.
    addSection(QStringLiteral("社交账号"), kSectionSpace, vendors);
}

QList<std::shared_ptr<JurvanRow>> JurvanUserInfoViewController::basicRows()
{
    const JurvanUser none;
    const JurvanUser &user = m_user ? *m_user : none;
    auto avatar = infoRow(QString(), QStringLiteral("修改头像"), [this] { avatarRowTapped(); });
    avatar->height = UserAvatarTableViewCell::kHeight;
    avatar->setCellClass(QStringLiteral("UserAvatarTableViewCell"));
    avatar->setIdentifier(QStringLiteral("CellIdentifierUserAvatar"));
    // A picture picked on this screen wins over the stored one, so the row changes before the
    // upload has answered. With neither, the row's image stays unset.
    if (!m_selectedNewAvatar.isNull())
        avatar->image = m_selectedNewAvatar;
    else if (!user.userAvatar.isEmpty())
        avatar->image = user.userAvatar;
    // The callbacks run long after this function, so they copy the strings they need instead of
    // capturing user, which may refer to the local blank. An editor thus opens with the value of
    // the last reload.
    QList<std::shared_ptr<JurvanRow>> rows{
        avatar,
        infoRow(QStringLiteral("昵称"), user.userName,
                [this, name = user.userName] { pushByName(QStringLiteral("UserNameViewController"), "userName", name); }),
        infoRow(QStringLiteral("个人简介"), user.desc,
                [this, desc = user.desc] { pushByName(QStringLiteral("UserDescSettingViewController"), "userDesc", desc); })};
    // The region row needs a portal id or multi-region support, so this section has five rows with
    // it and four without.
    if (!BuildSettings::portalId().isEmpty() || WelmAppInfoManager::defaultManager().supportMultiRegion())
        rows.append(infoRow(QStringLiteral("所在地"), user.region ? user.region->name : QString(), [this] { pushRegionList(); }));
    // The label comes from the application's settings, so this row's title is not fixed here.
    rows.append(infoRow(WelmAppInfoManager::defaultManager().userAddr(), user.addr,
                        [this, addr = user.addr] { pushByName(QStringLiteral("UserAddrSettingViewController"), "userAddr", addr); }));
    return rows;
}

QList<std::shared_ptr<JurvanRow>> JurvanUserInfoViewController::detailRows()
{
    const bool bound = hasPhone();
    auto phone = infoRow(QStringLiteral("手机号"), bound ? m_user->phoneNumber : QStringLiteral("绑定手机"),
                         [this] { pushPhoneBindingViewController(); });
    // A number that is already bound is for display only: the row loses its arrow and its
    // callback, so a tap does not start binding again.
    if (bound) {
        phone->accessoryType = 0;
        phone->callback = nullptr;
    }
    // A score with level 3 reads "3级", and a missing score reads "0级". The password row stays
    // tappable without a phone, because pushPassword then leads to binding first.
    return {infoRow(QStringLiteral("等级"), QStringLiteral("%1级").arg(m_userScore ? m_userScore->level : 0), [this] { pushLevel(); }),
            phone,
            infoRow(QStringLiteral("密码"), bound ? QStringLiteral("修改密码") : QStringLiteral("创建密码"), [this] { pushPassword(); })};
}

bool JurvanUserInfoViewController::hasPhone() const
{
    // A missing user counts as having no phone. detailRows relies on this when it reads m_user's
    // number only if the result is true.
    return m_user && !m_user->phoneNumber.isEmpty();
}

void JurvanUserInfoViewController::addSection(const QString &text, qreal headerHeight,
                                              const QList<std::shared_ptr<JurvanRow>> &rows)
{
    auto section = std::make_shared<JurvanSection>();
    section->text = text;
    section->headerHeight = headerHeight;
    section->footerHeight = kThinSpace;
    section->rows = rows;
    m_rows.addSectionDataSource(section);
}

// Makes a row with the common look; callers then override what differs, as the avatar, phone and
// vendor rows do. An empty function leaves the callback unset, and the index path is dropped
// because no row here needs it.
std::shared_ptr<JurvanRow> JurvanUserInfoViewController::infoRow(const QString &text, const QString &detail,
                                                                 std::function<void()> tapped) const
{
    auto made = std::make_shared<JurvanRow>();
    made->text = text;
    made->detailText = detail;
    made->height = UserInfoTableViewCell::kHeight;
    made->accessoryType = qint64(pf::TableViewCell::AccessoryType::DisclosureIndicator);
    made->setCellClass(QStringLiteral("UserInfoTableViewCell"));
    made->setIdentifier(QStringLiteral("CellIdentifierUserInfo"));
    if (tapped)
        made->callback = [tapped = std::move(tapped)](const pf::IndexPath &) { tapped(); };
    return made;
}

// The callback shares ownership of the vendor, so it lives as long as the row. Status text and
// image are read once here, so a bound or unbound account needs a reload to show.
std::shared_ptr<JurvanRow> JurvanUserInfoViewController::vendorRow(const std::shared_ptr<JurvanVendor> &vendor)
{
    auto made = infoRow(vendor->vendorName, vendor->statusString(), [this, vendor] { vendorTapped(vendor); });
    made->image = vendor->statusImage();
    made->accessoryType = 0;
    made->setCellClass(QStringLiteral("UserVendorTableViewCell"));
    made->setIdentifier(QStringLiteral("CellIdentifierUserVendor"));
    return made;
}

// What the rows open

void JurvanUserInfoViewController::push(std::unique_ptr<pf::ViewController> screen, bool hidesBottomBar)
{
    // A null screen or a missing stack makes this a no-op, and a screen that was made is then
    // destroyed by the unique_ptr. Otherwise release() gives up ownership to the stack.
    pf::NavigationController *stack = navigationController();
    if (!screen || !stack)
        return;
    if (hidesBottomBar)
        screen->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(screen.release(), true);
}

// Setting the property by name before the push gives the editor its starting value without this
// code including the editor's class.
void JurvanUserInfoViewController::pushByName(const QString &className, const char *property, const QVariant &value)
{
    auto screen = ScreenByName::make(className);
    ScreenByName::set(screen.get(), property, value);
    push(std::move(screen));
}

void JurvanUserInfoViewController::pushRegionList()
{
    auto regions = ScreenByName::make(QStringLiteral("JurvanRegionsListViewController"));
    ScreenByName::set(regions.get(), "delegate", QVariant::fromValue(JurvanAppDelegateServices::current()->regionsListDelegate()));
    push(std::move(regions), true);
}

void JurvanUserInfoViewController::pushLevel()
{
    auto level = ScreenByName::make(QStringLiteral("GradeViewController"));
    // A QVariant keeps the exact type it is given, so both records are first converted to
    // pf::CodingPtr, the type this screen's own record accessors use.
    ScreenByName::set(level.get(), "user", QVariant::fromValue(pf::CodingPtr(m_user)));
    ScreenByName::set(level.get(), "userScore", QVariant::fromValue(pf::CodingPtr(m_userScore)));
    push(std::move(level));
}

void JurvanUserInfoViewController::pushPassword()
{
    // A password needs a bound phone, so without one the tap opens binding instead. It does not go
    // on to the password screen by itself afterwards.
    if (!hasPhone()) {
        pushPhoneBindingViewController();
        return;
    }
    auto password = ScreenByName::make(QStringLiteral("ChangePasswordViewController"));
    if (password)
        password->setTitle(QStringLiteral("修改密码"));
    push(std::move(password), true);
}

// Binding runs on this screen's own stack when it was presented, else on the application's.
pf::NavigationController *JurvanUserInfoViewController::bindingNavigationController()
{
    if (FramePresenter::isPresented(this))
        return navigationController();
    return JurvanAppDelegateServices::current()->rootNavigationController();
}

void JurvanUserInfoViewController::pushPhoneBindingViewController()
{
    pf::NavigationController *stack = bindingNavigationController();
    if (!stack)
        return;
    // Remembers where to return to. On the application's stack the top may be a different screen
    // from this one.
    m_referredPopToViewController = stack->topViewController();
    auto &center = pf::NotificationCenter::defaultCenter();
    // A user who backs out of binding leaves the observer registered, since only didBind and the
    // destructor remove it. Dropping it first keeps a second attempt from running didBind twice.
    center.removeObserver(this, JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification);
    center.addObserver(this, JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification,
                       [this](const pf::Notification &) { didBind(); });
    if (auto binding = ScreenByName::make(JVSDUtilitiesPhoneBinding::PhoneBindingViewController))
        stack->pushViewController(binding.release(), true);
}

void JurvanUserInfoViewController::didBind()
{
    // The observer serves one binding, so one that is started elsewhere later does not pop this
    // stack.
    pf::NotificationCenter::defaultCenter().removeObserver(this, JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification);
    // Popping to the remembered screen removes whatever binding pushed above it in one step,
    // however many screens that was.
    if (pf::NavigationController *stack = bindingNavigationController(); stack && m_referredPopToViewController)
        stack->popToViewController(m_referredPopToViewController, true);
    m_referredPopToViewController = nullptr;
}

// Social accounts

void JurvanUserInfoViewController::vendorTapped(const std::shared_ptr<JurvanVendor> &vendor)
{
    // Only a binding that is still valid can be undone. An expired one falls through to the
    // sign-in below, just like an account that was never bound.
    if (vendor->binded && !vendor->expired()) {
        const auto current = JurvanSDLibraryAccount::getCurrentUser();
        // When the current session belongs to this very vendor, the tap offers to sign out instead
        // of unbinding it.
        if (current && current->isVendorUser(*vendor))
            logoutButtonTapped();
        else
            unbind(vendor);
        return;
    }
    QPointer<JurvanUserInfoViewController> self(this);
    // Shared by both sign-in routes. The toast is removed even when the screen has gone; the
    // reload is posted only while it exists.
    const auto signedIn = [self] {
        JVSDUtilitiesToast::removeToastFromParentView();
        if (self)
            pf::MainQueue::post(self.data(), [self] { self->reloadTableView(); });
    };
    if (vendor->vendorId == sinaWeiboVendorId) {
        signInToMicroblog(signedIn);
        return;
    }
    auto *signIn = new OpenAuthViewController([signedIn](const QVariantMap &) { signedIn(); });
    signIn->setVendor(vendor);
    if (pf::ViewController *parent = navigationController())
        parent->presentViewController(signIn, true);
    else
        presentViewController(signIn, true);
}

void JurvanUserInfoViewController::signInToMicroblog(const std::function<void()> &signedIn)
{
    JurvanAppDelegateBridges::current()->sinaweiboAuthorizeWithCompletionBlock(
        [signedIn](const QVariantMap &result, const std::optional<pf::Error> &error) {
            // Tested before the error, so a cancelled authorisation raises no alert even if it
            // carries one.
            if (result.value(QStringLiteral("cancel")).toBool()) {
                JVSDUtilitiesToast::removeToastFromParentView();
                return;
            }
            if (!error) {
                signedIn();
                return;
            }
            if (const auto client = result.value(SocialSignInFailure::SinaWeiboDataKey).value<std::shared_ptr<SinaWeibo>>())
                client->logOut();
            JVSDUtilitiesAlerts::alertErrorMessage(SocialSignInFailure::text(SocialSignInFailure::Vendor::SinaWeibo, result));
            PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(QJsonValue(), error));
        });
}

void JurvanUserInfoViewController::unbind(const std::shared_ptr<JurvanVendor> &vendor)
{
    // The local Weibo client is logged out before the server is asked, and stays so even if the
    // unbinding fails.
    if (vendor->vendorId == sinaWeiboVendorId)
        if (const auto weibo = JurvanAppDelegateServices::current()->sinaweibo())
            weibo->logOut();
    QPointer<JurvanUserInfoViewController> self(this);
    JurvanSDLibraryUserServices::unbindTarget(vendor->vendorId, [self](bool succeeded, const std::optional<pf::Error> &error) {
        // Printed before the check on the screen, so a failure is recorded even after the user has
        // left.
        if (!succeeded)
            PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(QJsonValue(), error));
        if (!self)
            return;
        if (succeeded)
            pf::MainQueue::post(self.data(), [self] { self->reloadTableView(); });
        showToast(self->view(), succeeded ? QStringLiteral("解绑成功") : QStringLiteral("解绑失败"));
    });
}

// Signing out

void JurvanUserInfoViewController::logoutButtonTapped()
{
    // Stays disabled while the question is open, so the button cannot raise a second one. "否"
    // enables it again; after "是" it waits for the server's answer in logoutWithButton. A vendor
    // row can also lead here.
    m_logoutButton->setEnabled(false);
    QPointer<JurvanUserInfoViewController> self(this);
    BlockAlert::show(QString(), ConfirmLogoutText,
                     {QStringLiteral("否"),
                      [self] {
                          if (self)
                              self->m_logoutButton->setEnabled(true);
                      }},
                     {{QStringLiteral("是"), [self] {
                           if (self)
                               self->logoutWithButton();
                       }}});
}

// The facade stores the anonymous user before it answers, so the rows are already rebuilt.
void JurvanUserInfoViewController::logoutWithButton()
{
    JVSDUtilitiesToast::showToastInView(view(), LoggingOutText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanUserInfoViewController> self(this);
    setActiveOperation(JurvanSDLibrarySession::logoutWithCompletionBlock([self](bool succeeded, const std::optional<pf::Error> &error) {
        JVSDUtilitiesToast::removeToastFromParentView();
        if (!self)
            return;
        // Done before the outcome is looked at, so that a failed sign-out can be tried again.
        self->m_logoutButton->setEnabled(true);
        if (!succeeded) {
            JVSDUtilitiesAlerts::alertErrorMessage(LogoutFailedText);
            PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(QJsonValue(), error));
            return;
        }
        if (pf::NavigationController *stack = self->navigationController())
            stack->popViewController(true);
    }));
}

void JurvanUserInfoViewController::userDidStore(const pf::Notification &notification)
{
    // An object that is not a JurvanUser casts to null and is ignored, leaving the present rows
    // alone.
    auto user = std::dynamic_pointer_cast<JurvanUser>(notification.object().value<pf::CodingPtr>());
    if (!user)
        return;
    m_user = user;
    reloadTableView();
    if (!user->isIntegrated())
        return;
    // The points for a complete profile are announced once per user and application.
    const auto rule = JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypeProfile);
    if (!rule || !rule->shouldShowToast())
        return;
    // Marked before the toast is shown, so the next stored user finds shouldShowToast already
    // answered.
    rule->setHasShownToast();
    JurvanToastScoreRules::showAlertedToastWithTitle(rule->message, rule->score, JVSDUtilitiesToast::kDefaultSeconds);
}

// The avatar: picked, cropped, shown at once, uploaded, set on the profile, then the user is
// refreshed (the stored user rebuilds the rows).

bool JurvanUserInfoViewController::isUploading() const
{
    // The pointer is weak, so an operation counts as running only while something else still owns
    // it; no code here has to clear it at the end.
    return !m_uploadingOperation.expired();
}

void JurvanUserInfoViewController::avatarRowTapped()
{
    if (isUploading()) {
        showToast(view(), QStringLiteral("正在上传…"));
        return;
    }
    auto *sheet = new pf::ActionSheet(QString(), this, QStringLiteral("取消"), QString(),
                                      {QStringLiteral("拍照"), QStringLiteral("相册中选取")});
    sheet->showInView(view());
}

void JurvanUserInfoViewController::clickedButtonAtIndex(pf::ActionSheet *sheet, int index)
{
    // The choices are counted from the first other button, in the order of the titles given in
    // avatarRowTapped. If that index is 1, then 1 is the camera and 2 the album; another index,
    // such as cancel, does nothing.
    const int first = sheet->firstOtherButtonIndex();
    if (index == first)
        showImagePicker(pf::ImagePickerController::SourceType::Camera);
    else if (index == first + 1)
        showImagePicker(pf::ImagePickerController::SourceType::PhotoLibrary);
}

void JurvanUserInfoViewController::showImagePicker(pf::ImagePickerController::SourceType source)
{
    // Checked before a picker is made, as a device may lack a camera.
    if (!pf::ImagePickerController::isSourceTypeAvailable(source)) {
        showToast(view(), QStringLiteral("呜呜，设备不支持"));
        return;
    }
    auto *picker = new pf::ImagePickerController(source);
    picker->setDelegate(this);
    // Kept so that didCreateAvatar can close the picker, whichever way the finished picture
    // arrives.
    m_picker = picker;
    presentViewController(picker, true);
}

void JurvanUserInfoViewController::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                                         const QImage &picture)
{
    // If the crop step cannot be pushed, the centre square is used at once. Otherwise the result
    // comes later through userAvatarSettingViewControllerDidFinishCreatingAvatar; both ways meet
    // in didCreateAvatar.
    if (!UserAvatarCropStep::push(picker, picture, this))
        didCreateAvatar(UserAvatarCropStep::centreSquare(picture));
}

void JurvanUserInfoViewController::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    picker->dismissViewController(true);
}

void JurvanUserInfoViewController::userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *, const QImage &avatar)
{
    didCreateAvatar(avatar);
}

void JurvanUserInfoViewController::didCreateAvatar(const QImage &avatar)
{
    if (m_picker)
        m_picker->dismissViewController(false);
    m_picker = nullptr;
    // With a null picture the picker is still closed, but the row keeps its image and nothing is
    // uploaded.
    if (avatar.isNull())
        return;
    // The crop hands back points at its own scale; the row shows it at that size.
    m_selectedNewAvatar = pf::Image(avatar, avatar.devicePixelRatio());
    pf::MainQueue::post(this, [this] { reloadTableView(); });
    JVSDUtilitiesToast::showToastInView(view(), UploadingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanUserInfoViewController> self(this);
    m_uploadingOperation = JurvanSDLibraryProfile::executeUploadUserAvatarImage(avatar, QVariant(), [self](const QVariantMap &result) {
        JVSDUtilitiesToast::removeToastFromParentView();
        if (!self)
            return;
        const QVariant data = result.value(JurvanSDLibraryProfile::DataKey);
        // Only a string is accepted as the image id. Data holding the number 42, for example,
        // gives an empty id and ends in the failure toast, even without an error key.
        const QString imageId = data.typeId() == QMetaType::QString ? data.toString() : QString();
        if (result.contains(JurvanSDLibraryProfile::ErrorKey) || imageId.isEmpty())
            showToast(self->view(), AvatarFailedText);
        else
            self->updateUserWithImageId(imageId);
    });
}

void JurvanUserInfoViewController::updateUserWithImageId(const QString &imageId)
{
    JVSDUtilitiesToast::showToastInView(view(), UploadingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanUserInfoViewController> self(this);
    // The name is left empty and only the image id is given. The operation takes the finished
    // upload's place in m_uploadingOperation, so isUploading and cancelUploading cover this step
    // too.
    m_uploadingOperation = JurvanSDLibraryProfile::executeChangeUserName(QString(), imageId, QVariant(), [self](const QVariantMap &result) {
        JVSDUtilitiesToast::removeToastFromParentView();
        if (!self)
            return;
        if (!result.contains(JurvanSDLibraryProfile::ErrorKey)) {
            self->reloadUserMe();
            return;
        }
        // A textual reason from the answer is shown as it is; an error of another type gets the
        // fixed text.
        const QVariant reason = result.value(JurvanSDLibraryProfile::ErrorKey);
        showToast(self->view(), reason.typeId() == QMetaType::QString ? reason.toString() : QStringLiteral("上传失败"));
    });
}

// Not cancelled with the screen: the refreshed user is stored all the same.
void JurvanUserInfoViewController::reloadUserMe()
{
    JVSDUtilitiesToast::showToastInView(view(), UploadingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanUserInfoViewController> self(this);
    // The callback only reports the outcome. The rows change through userDidStore when the
    // refreshed user is stored.
    JurvanSDLibraryUserServices::getUserMeWithCompletionBlock([self](bool succeeded, const std::optional<pf::Error> &error) {
        JVSDUtilitiesToast::removeToastFromParentView();
        if (!succeeded)
            PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(QJsonValue(), error));
        if (self)
            showToast(self->view(), succeeded ? AvatarChangedText : AvatarFailedText);
    });
}

void JurvanUserInfoViewController::cancelUploading()
{
    // Reaches whichever step started last, the upload or the profile update, and does nothing once
    // that operation has been released.
    if (const auto operation = m_uploadingOperation.lock())
        operation->cancel();
}

// Leaving

void JurvanUserInfoViewController::navigationLeftButtonTapped()
{
    cancelUploading();
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void JurvanUserInfoViewController::viewDidEndPopover()
{
    // A popover can close without the back button being tapped, so the upload is cancelled here as
    // well.
    JVBaseViewController::viewDidEndPopover();
    cancelUploading();
}
