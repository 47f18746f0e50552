/*
 * Draws three fixed sections from PerAppSettings and writes taps and switch changes straight back,
 * so the controller holds no copy of the values. A tap on a traffic mode stores its row number and
 * queues a reload, and the cell builder then marks the row that equals the stored mode. The Wi-Fi
 * value can change by two routes, the switch's notification and a tap on its row, and both end in
 * the same setter. The notification is observed only while the screen is showing.
 */
#include "ViewControllers/Settings/ReadingSetupViewController.h"

#include "Core/Config/PerAppSettings.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"

namespace {

// The texts of one traffic mode. A row's place in the table below is also the value stored for the
// mode.
struct StreamRow
{
    const char16_t *title;
    const char16_t *subtitle;
};
// Tapping the third row stores 2, so reordering these entries would change what an already stored
// mode means. The row count 3 and the upper bound 2 further down must follow the length of this
// table.
constexpr StreamRow kStreamRows[] = {
    {u"图文模式", u"体验较好，较费流量"},
    {u"智能调节", u"没有Wifi或3G信号时自动切换为文本模式"},
    {u"文本模式", u"节省流量，体验较差"},
};
constexpr int kStreamSection = 0;
constexpr int kWifiSection = 1;
constexpr int kFontSection = 2;

} // namespace

void ReadingSetupViewController::viewDidLoad()
{
    SettingsSuperViewController::viewDidLoad();
    setNavigationBarTitle(QStringLiteral("阅读设置"));
    setNavigationLeftButtonToBackButton();
}

void ReadingSetupViewController::viewWillAppear(bool animated)
{
    SettingsSuperViewController::viewWillAppear(animated);
    // The handler takes the cell from the notification without checking its row. That works here
    // because the Wi-Fi row is the only one given a switch.
    pf::NotificationCenter::defaultCenter().addObserver(this, JVSDSettingsViewCellDidSwitch, [](const pf::Notification &note) {
        auto *cell = qobject_cast<JVSDSettingsViewCell *>(note.object().value<QObject *>());
        if (cell && cell->switcher())
            PerAppSettings::setWifiAutoDownload(cell->switcher()->isOn());
    });
}

void ReadingSetupViewController::viewWillDisappear(bool animated)
{
    SettingsSuperViewController::viewWillDisappear(animated);
    // Other settings screens listen for the same notification name. If this one went on observing
    // while hidden, it would store their switches as the Wi-Fi value.
    pf::NotificationCenter::defaultCenter().removeObserver(this, JVSDSettingsViewCellDidSwitch);
}

JVSDSettingsViewCell *ReadingSetupViewController::settingsCellForRowAtIndexPath(const pf::IndexPath &indexPath) const
{
    return tableView() ? qobject_cast<JVSDSettingsViewCell *>(tableView()->cellForRowAtIndexPath(indexPath)) : nullptr;
}

int ReadingSetupViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 3;
}

int ReadingSetupViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    // Section 0 has 3 rows, sections 1 and 2 have 1 each, and section 3 or above has none.
    return section == kStreamSection ? 3 : section < 3 ? 1 : 0;
}

pf::TableViewCell *ReadingSetupViewController::tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath)
{
    const bool stream = indexPath.section() == kStreamSection;
    // The cell style is chosen in the constructor, so subtitle cells need a reuse identifier of
    // their own. The Wi-Fi and font rows share the other one, and each branch below therefore sets
    // both title and accessory again.
    const QString identifier = stream ? QStringLiteral("CellIdentifierStream") : QStringLiteral("CellIdentifier");
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(table->dequeueReusableCell(identifier));
    if (!cell)
        cell = new JVSDSettingsViewCell(stream ? JVSDSettingsViewCell::Subtitle : JVSDSettingsViewCell::Default, identifier);
    cell->setBackgroundColor(Qt::white);
    // Set for each cell because a reused one may come from the font row, which turns selection
    // off.
    cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::Default);
    if (stream) {
        const StreamRow &row = kStreamRows[qBound(0, indexPath.row(), 2)];
        cell->titleLabel()->setText(QString::fromUtf16(row.title));
        cell->subtitleLabel()->setText(QString::fromUtf16(row.subtitle));
        // Rows other than the stored mode get 0, which also clears what a reused cell was showing.
        cell->setAccessoryKind(PerAppSettings::streadMode() == indexPath.row() ? 3 : 0);
    } else if (indexPath.section() == kWifiSection) {
        cell->titleLabel()->setText(QStringLiteral("连接Wifi后自动下载"));
        cell->setAccessoryKind(JVSDSettingsViewCell::SwitchAccessory);
    } else {
        cell->titleLabel()->setText(QStringLiteral("字号"));
        cell->setAccessoryKind(JVSDSettingsViewCell::FontSizeAccessory);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    // Done after the accessory kind is set. Either accessor may return null, and a row without
    // that control skips its step.
    if (cell->switcher())
        cell->switcher()->setOn(PerAppSettings::wifiAutoDownload());
    if (cell->fontSizeView())
        cell->fontSizeView()->setFontSize(PerAppSettings::articleFontSize());
    return cell;
}

void ReadingSetupViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() == kStreamSection) {
        PerAppSettings::setStreamMode(indexPath.row());
        // The reload is queued instead of run inside the table's own selection call. The QPointer
        // covers a table destroyed before the block runs.
        QPointer<pf::TableView> guard(table);
        pf::MainQueue::post(this, [guard] {
            if (guard)
                guard->reloadData();
        });
    } else if (indexPath.section() == kWifiSection) {
        JVSDSettingsViewCell *cell = settingsCellForRowAtIndexPath(indexPath);
        if (!cell || !cell->switcher())
            return;
        // The new state is stored directly, so a tap does not depend on the animated change
        // posting the switch notification. A switch that is on is set off, and false is then read
        // back and stored.
        cell->switcher()->setOn(!cell->switcher()->isOn(), true);
        PerAppSettings::setWifiAutoDownload(cell->switcher()->isOn());
    }
}

qreal ReadingSetupViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return section == kWifiSection ? 1 : 30;
}

qreal ReadingSetupViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    if (section == kWifiSection)
        return 30;
    return section < 3 ? 15 : 1;
}

pf::View *ReadingSetupViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    // Only the two sections with a header 30 high get a title; the Wi-Fi header is 1 high and
    // stays bare.
    if (section != kStreamSection && section != kFontSection)
        return nullptr;
    SettingsViewSectionView *header = defaultSectionView();
    header->titleLabel()->setText(section == kStreamSection ? QStringLiteral("流量模式") : QStringLiteral("文章模式"));
    return header;
}

pf::View *ReadingSetupViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    if (section != kWifiSection)
        return nullptr;
    SettingsViewSectionView *footer = defaultSectionView();
    footer->titleLabel()->setText(QStringLiteral("不耗流量，下载好的内容可以离线阅读"));
    footer->titleLabel()->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    footer->titleLabel()->setFont(pf::Font::system(14));
    return footer;
}

JV_REGISTER_VIEW_CONTROLLER(ReadingSetupViewController)
