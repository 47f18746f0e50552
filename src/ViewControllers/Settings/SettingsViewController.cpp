/*
 * Shows a list of sections built once, on the first question the table asks, from the
 * application's mode and settings. Each section holds one row carrying its text, height, accessory
 * and callback, so a tap only looks up the row and runs its callback. Most callbacks make another
 * screen by class name and push it, while others clear the cache, flip the auto-share switch or
 * open the share panel. The cache size is measured on a worker and reaches the footer through a
 * kept text and a weak pointer to the view.
 */
#include "ViewControllers/Settings/SettingsViewController.h"

#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"
#include "ViewControllers/TabBarNavigation/MoreTabAppSharing.h"

namespace {

const QString kSettingsCellIdentifier = QStringLiteral("settingsViewCellIdentifier");

} // namespace

// The title is set here so that viewDidLoad can copy it to the bar.
SettingsViewController::SettingsViewController()
{
    setTitle(QStringLiteral("设置"));
}

SettingsViewController::~SettingsViewController()
{
    // Drops whatever this object still observes, which matters when it is destroyed without
    // viewWillDisappear having run.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void SettingsViewController::viewDidLoad()
{
    SettingsSuperViewController::viewDidLoad();
    setNavigationBarTitle(title());
    loadNavigationButtons();
    // The share row uses this object without a null check, so it has to be created before the
    // table can be tapped. The share information is requested now, ahead of the panel.
    m_appSharing = new MoreTabAppSharing(this);
    m_appSharing->getShareAppInfo();
    measureCacheSize();
}

void SettingsViewController::viewWillAppear(bool animated)
{
    SettingsSuperViewController::viewWillAppear(animated);
    // The row is not checked, since the auto-share row is the only one here with a switch.
    pf::NotificationCenter::defaultCenter().addObserver(this, JVSDSettingsViewCellDidSwitch, [](const pf::Notification &note) {
        if (auto *cell = qobject_cast<JVSDSettingsViewCell *>(note.object().value<QObject *>()); cell && cell->switcher())
            PerAppSettings::setAutoShare(cell->switcher()->isOn());
    });
}

void SettingsViewController::viewWillDisappear(bool animated)
{
    SettingsSuperViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this, JVSDSettingsViewCellDidSwitch);
}

void SettingsViewController::loadNavigationButtons()
{
    // The bar is used without a null check, so this may run only after loadView.
    JVNavigationBar *bar = navigationBar();
    if (pf::Button *close = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Close)) {
        close->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        bar->setLeftButton(close);
    }
    auto *about = new pf::Button(QRectF(255, 6, 55, 31));
    about->setTitle(QStringLiteral("关于"));
    about->setTitleColor(skinColor(SkinPalette::i));
    about->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    bar->setRightButton(about);
}

void SettingsViewController::navigationLeftButtonTapped()
{
    // The settings trace is ended before the screen leaves. This button leaves through
    // FramePresenter, unlike the base class's back button, which pops the navigation stack.
    JurvanTrace::endLogSettingView();
    FramePresenter::leave(this);
}

void SettingsViewController::navigationRightButtonTapped()
{
    pushByName(QStringLiteral("AboutUsViewController"));
}

void SettingsViewController::pushByName(const QString &className)
{
    auto screen = ScreenByName::make(className);
    // Ownership is released only when there is a navigation controller to push onto; otherwise the
    // smart pointer destroys the new screen.
    if (screen && navigationController())
        navigationController()->pushViewController(screen.release(), true);
}

const QList<std::shared_ptr<JurvanSection>> &SettingsViewController::dataSource()
{
    // A flag, not an empty list, marks the list as built. Nothing resets it, so the rows keep the
    // configuration found at the first call, even if it changes while the screen lives.
    if (!m_dataSourceLoaded) {
        m_dataSourceLoaded = true;
        reloadDataSource();
    }
    return m_dataSource;
}

// Wraps the row in a section of its own, so the section number alone tells rows apart and the row
// number is 0. The order of the calls is the order on the screen.
void SettingsViewController::addRow(const QString &text, const QString &colorKey, pf::TextAlignment alignment, int accessory,
                                    qreal headerHeight, qreal footerHeight, JurvanRow::Callback callback)
{
    auto row = std::make_shared<JurvanRow>();
    row->text = text;
    row->textColor = skinColor(colorKey);
    row->textAlignment = alignment;
    row->height = kRowHeight;
    row->accessoryType = accessory;
    row->callback = std::move(callback);
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = headerHeight;
    section->footerHeight = footerHeight;
    section->rows << row;
    m_dataSource << section;
}

void SettingsViewController::reloadDataSource()
{
    using A = pf::TextAlignment;
    const WelmAppInfoManager &manager = WelmAppInfoManager::defaultManager();
    const bool multiApp = manager.isMultiAppContainer();
    m_dataSource.clear();
    // This condition and the next exclude each other, so at most one of the two switching rows
    // appears. With one of them and notifications there are 7 sections and the cache row is in
    // section 2; with neither there are 5 and it is in section 0. The callbacks therefore receive
    // the position instead of assuming it.
    if (WelmAppInfoManager::isSwitcherApp() && !multiApp)
        addRow(QStringLiteral("切换应用"), SkinPalette::a, A::Left, 1, 30, 7, [this](const pf::IndexPath &) { rowCallbackSwitchApp(); });
    if (multiApp)
        addRow(QStringLiteral("切换地区"), SkinPalette::a, A::Left, 1, 30, 7, [this](const pf::IndexPath &) { rowCallbackAppList(); });
    if (manager.settings().push)
        addRow(QStringLiteral("通知设置"), SkinPalette::a, A::Left, 1, 15, 15,
               [this](const pf::IndexPath &path) { rowCallbackNotification(path); });
    // This is the only footer higher than 15, and that height is how the footer method finds the
    // section that shows the cache size.
    addRow(QStringLiteral("清理缓存"), SkinPalette::d, A::Center, 0, 1, kClearCacheFooterHeight,
           [this](const pf::IndexPath &path) { rowCallbackClearCache(path); });
    addRow(QStringLiteral("自动分享喜欢到社交站"), SkinPalette::a, A::Left, JVSDSettingsViewCell::SwitchAccessory, 1, 15,
           [this](const pf::IndexPath &path) { rowCallbackAutoShare(path); });
    addRow(QStringLiteral("意见反馈"), SkinPalette::a, A::Left, 1, 1, 15,
           [this](const pf::IndexPath &) { pushByName(QStringLiteral("FeedbackViewController")); });
    addRow(QStringLiteral("扫一扫"), SkinPalette::a, A::Left, 0, 1, 15, [this](const pf::IndexPath &) { rowCallbackQRCode(); });
    addRow(QStringLiteral("应用分享"), SkinPalette::d, A::Left, 0, 1, 15, [this](const pf::IndexPath &) { rowCallbackAppShare(); });
}

std::shared_ptr<JurvanRow> SettingsViewController::rowDataSourceForIndexPath(const pf::IndexPath &indexPath)
{
    const auto &sections = dataSource();
    if (indexPath.section() < 0 || indexPath.section() >= sections.size())
        return nullptr;
    // value() gives a null pointer for a row outside the list, so only the section needs a check
    // before at().
    return sections.at(indexPath.section())->rows.value(indexPath.row());
}

int SettingsViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return int(dataSource().size());
}

int SettingsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section >= 0 && section < dataSource().size() ? int(dataSource().at(section)->rows.size()) : 0;
}

pf::TableViewCell *SettingsViewController::tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath)
{
    // All rows share one identifier, so a reused cell may come from any of them. The texts,
    // colour, alignment and accessory are therefore all written again.
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(table->dequeueReusableCell(kSettingsCellIdentifier));
    if (!cell)
        cell = new JVSDSettingsViewCell(JVSDSettingsViewCell::Default, kSettingsCellIdentifier);
    cell->setBackgroundColor(Qt::white);
    if (const auto row = rowDataSourceForIndexPath(indexPath)) {
        cell->titleLabel()->setText(row->text);
        cell->titleLabel()->setTextColor(row->textColor);
        cell->titleLabel()->setTextAlignment(row->textAlignment);
        cell->setAccessoryKind(int(row->accessoryType));
    }
    // Only the auto-share row has a switch accessory. Its state is read from the stored preference
    // each time the cell is built.
    if (cell->switcher())
        cell->switcher()->setOn(PerAppSettings::autoShare());
    return cell;
}

void SettingsViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // The local shared pointer keeps the row, and the callback being run, alive until the call
    // returns.
    if (const auto row = rowDataSourceForIndexPath(indexPath); row && row->callback)
        row->callback(indexPath);
}

qreal SettingsViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const auto row = rowDataSourceForIndexPath(indexPath);
    return row ? row->height : kRowHeight;
}

qreal SettingsViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return section >= 0 && section < dataSource().size() ? dataSource().at(section)->headerHeight : 0;
}

qreal SettingsViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section >= 0 && section < dataSource().size() ? dataSource().at(section)->footerHeight : 0;
}

pf::View *SettingsViewController::tableViewViewForFooterInSection(pf::TableView *table, int section)
{
    // The section is recognised by its height because its number varies with the configuration.
    // Footers of 7 and 15 get no view; the one of 30 does.
    if (tableViewHeightForFooterInSection(table, section) <= 15)
        return nullptr;
    SettingsViewSectionView *footer = defaultSectionView();
    footer->titleLabel()->setTextColor(skinColor(SkinPalette::b));
    footer->titleLabel()->setFont(pf::Font::system(14));
    footer->titleLabel()->setText(m_cacheSizeText);
    // Remembered so that a measurement finishing later can change the text in place. The QPointer
    // turns null once the table has destroyed the view.
    m_cacheFooter = footer;
    return footer;
}

void SettingsViewController::measureCacheSize()
{
    // Walking a large cache takes long: the GUI thread only shows the result.
    pf::BackgroundQueue::run([] { return UtilHelper::getCacheSize(); }, this, [this](const QString &size) {
        // The text is kept for footers made later, and a footer already on screen is updated at
        // once. One built before the first result starts with empty text and is filled in here.
        m_cacheSizeText = QStringLiteral("已使用缓存: %1").arg(size);
        if (m_cacheFooter)
            m_cacheFooter->titleLabel()->setText(m_cacheSizeText);
    });
}

void SettingsViewController::rowCallbackSwitchApp()
{
    if (auto switcher = ScreenByName::make(QStringLiteral("JurvanAppSwitcherViewController")))
        FramePresenter::presentModally(std::move(switcher), this);
}

void SettingsViewController::rowCallbackAppList()
{
    auto list = ScreenByName::make(QStringLiteral("MultiAppListViewController"));
    if (!list || !navigationController())
        return;
    // The screen is known only by name, so its values are set as named properties, and before the
    // push so that they are there when it loads. The delegate is left unset when no application
    // services exist.
    ScreenByName::set(list.get(), "selectedAppId", WelmAppInfoManager::defaultManager().appId());
    if (const auto services = JurvanAppDelegateServices::current())
        ScreenByName::set(list.get(), "delegate", QVariant::fromValue(services->regionsListDelegate()));
    navigationController()->pushViewController(list.release(), true);
}

void SettingsViewController::rowCallbackNotification(const pf::IndexPath &indexPath)
{
    auto screen = ScreenByName::make(QStringLiteral("NotificationConfigureViewController"));
    if (!screen || !navigationController())
        return;
    // The screen takes the title of the tapped row, and it is set before the push.
    if (const auto row = rowDataSourceForIndexPath(indexPath))
        screen->setTitle(row->text);
    navigationController()->pushViewController(screen.release(), true);
}

void SettingsViewController::rowCallbackClearCache(const pf::IndexPath &indexPath)
{
    // Nothing here takes the spinner away: the reload in clearCacheCallback rebuilds the cell, and
    // the row's own accessory, 0, replaces it. A null cell only means that no spinner is shown;
    // clearing still goes ahead.
    if (auto *cell = qobject_cast<JVSDSettingsViewCell *>(tableView()->cellForRowAtIndexPath(indexPath)))
        cell->setAccessoryKind(JVSDSettingsViewCell::SpinnerAccessory);
    // Clearing may finish after the screen has been closed, so the callback checks a weak pointer
    // before using it.
    QPointer<SettingsViewController> self(this);
    JurvanSDLibraryArchives::clearCacheWithTarget(this, [self](const QVariantMap &) {
        if (self)
            self->clearCacheCallback();
    }, QVariant(), true);
}

void SettingsViewController::clearCacheCallback()
{
    // The reload usually comes before the new size is known, so the footer may briefly repeat the
    // old text. The measurement started below then corrects it through the remembered footer.
    QPointer<pf::TableView> table = tableView();
    pf::MainQueue::post(this, [table] {
        if (table)
            table->reloadData();
    });
    measureCacheSize();
}

void SettingsViewController::rowCallbackAutoShare(const pf::IndexPath &indexPath)
{
    // A tap anywhere on the row acts like the switch itself. The state is read back after the flip
    // and stored here, without waiting for a notification.
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(tableView()->cellForRowAtIndexPath(indexPath));
    if (!cell || !cell->switcher())
        return;
    cell->switcher()->setOn(!cell->switcher()->isOn(), true);
    PerAppSettings::setAutoShare(cell->switcher()->isOn());
}

void SettingsViewController::rowCallbackQRCode()
{
    auto scanner = ScreenByName::make(QStringLiteral("CodeScannerViewController"));
    // A scanner that cannot be made is reported to the user, whereas a missing navigation
    // controller ends the tap silently.
    if (!scanner) {
        FramePresenter::sayUnavailable(this);
        return;
    }
    if (!navigationController())
        return;
    const QString barURL = WelmAppInfoManager::defaultManager().barURL();
    scanner->setTitle(QStringLiteral("扫一扫"));
    // Bar codes are ignored exactly when the application has no bar URL; otherwise that URL also
    // goes along as the prefix.
    ScreenByName::set(scanner.get(), "ignoreBarCode", barURL.isEmpty());
    ScreenByName::set(scanner.get(), "prefixDomain", barURL);
    ScreenByName::set(scanner.get(), "resultNavigationController", QVariant::fromValue<QObject *>(navigationController()));
    navigationController()->pushViewController(scanner.release(), true);
}

void SettingsViewController::rowCallbackAppShare()
{
    m_appSharing->showSharePanel();
}

JV_REGISTER_VIEW_CONTROLLER(SettingsViewController)
