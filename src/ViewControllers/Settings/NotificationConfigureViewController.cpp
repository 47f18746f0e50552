/*
 * Lays out the notification settings table. NotificationSettingRows supplies the rows, titles and
 * stored keys by section and row, and the inherited rowDidSwitch and configureSwitch deal with the
 * switches. Section 0 is a status row without a switch, with a help text as its footer; the later
 * sections hold the switches. Heights are measured from the same strings and fonts that the
 * section views draw, so the two sides have to change together. The system's permission is asked
 * for at each use and not stored here.
 */
#include "ViewControllers/Settings/NotificationConfigureViewController.h"

#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/RemoteNotificationSettings.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Settings/NotificationSettingRows.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"

namespace {

// Has to match the section of the "pushND" row in NotificationSettingRows, as it picks the cell
// style and the subtitle.
constexpr int kQuietHoursSection = 4;
// Used both to measure the footer and to draw it; separate fonts would let the height and the text
// drift apart.
QFont helpFont()
{
    return pf::Font::system(14);
}

// The height comes from the caller, which passes what the table is told for the same section.
SettingsViewSectionView *textSection(const QString &text, const QFont &font, qreal height, const QColor &background)
{
    auto *section = new SettingsViewSectionView(QRectF(0, 0, 305, height));
    section->setBackgroundColor(background);
    section->titleLabel()->setFont(font);
    section->titleLabel()->setText(text);
    return section;
}

} // namespace

// The system's permission is read only once the base class's own condition holds.
bool NotificationConfigureViewController::switchesUsable() const
{
    return UserSettingsViewController::switchesUsable() && pf::RemoteNotificationSettings::current()->notificationsAllowed();
}

QStringList NotificationConfigureViewController::keysForRow(const pf::IndexPath &indexPath) const
{
    return NotificationSettingRows::keysForRow(indexPath.section(), indexPath.row());
}

QString NotificationConfigureViewController::helpText()
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the application's
    // name is not replaced in turn. U+FFFC is Unicode's object replacement character and counts as
    // part of the measured text.
    return QStringLiteral("\uFFFC如果你要开启或关闭新消息通知,请在【%1】的“设置”- “通知”中,找到%2进行修改。")
        .arg(QStringLiteral("iPhone"), UtilHelper::currentAppSoftName());
}

QString NotificationConfigureViewController::soundHeaderText()
{
    return QStringLiteral("应用内部通知 - 运行应用时， 消息通知会有声音或者震动提示");
}

void NotificationConfigureViewController::viewDidLoad()
{
    UserSettingsViewController::viewDidLoad();
    // The margins run left, top, right, bottom, so this adds 15 below the last row.
    tableView()->setContentInset(QMarginsF(0, 0, 0, 15));
}

// The base class handles the change first, and turning a switch off ends there without a preview.
void NotificationConfigureViewController::rowDidSwitch(const pf::IndexPath &indexPath, bool on)
{
    UserSettingsViewController::rowDidSwitch(indexPath, on);
    if (!on)
        return;
    const QStringList keys = keysForRow(indexPath);
    const auto bridges = JurvanAppDelegateBridges::current();
    // The stored keys decide the preview, not the row's position, so moving a row in the table of
    // rows needs no change here.
    if (keys.contains(QStringLiteral("sound")))
        bridges->playNotificationSound();
    if (keys.contains(QStringLiteral("shake")))
        bridges->playNotificationShake();
}

int NotificationConfigureViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return NotificationSettingRows::kSections;
}

int NotificationConfigureViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return NotificationSettingRows::rowsInSection(section);
}

pf::TableViewCell *NotificationConfigureViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                       const pf::IndexPath &indexPath)
{
    const bool quietHours = indexPath.section() == kQuietHoursSection;
    // The style is chosen when a cell is created, so the quiet-hours cell has its own identifier;
    // otherwise reuse could hand its row a cell without the subtitle style.
    const QString identifier = quietHours ? QStringLiteral("CellIdentifierStream") : QStringLiteral("CellIdentifier");
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(table->dequeueReusableCell(identifier));
    if (!cell)
        cell = new JVSDSettingsViewCell(quietHours ? JVSDSettingsViewCell::Subtitle : JVSDSettingsViewCell::Default, identifier);
    cell->setBackgroundColor(Qt::white);
    cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    // Section 0 has no stored keys, so it returns before configureSwitch is reached.
    if (indexPath.section() == 0) {
        const bool allowed = pf::RemoteNotificationSettings::current()->notificationsAllowed();
        cell->titleLabel()->setText(allowed ? AllowedTitle : RefusedTitle);
        cell->setAccessoryKind(0);
        return cell;
    }
    cell->titleLabel()->setText(NotificationSettingRows::titleForRow(indexPath.section(), indexPath.row()));
    // A cell may have no subtitle label; where there is one, other rows clear it so that reuse
    // leaves no old text.
    if (cell->subtitleLabel())
        cell->subtitleLabel()->setText(quietHours ? QStringLiteral("22:00 - 8:00间不接收通知") : QString());
    configureSwitch(cell, indexPath);
    return cell;
}

qreal NotificationConfigureViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    if (section == 1)
        return 36;
    // Text height plus 15 of spacing; the header view asks this method for its own height, so both
    // stay equal.
    if (section == 2)
        return SettingsViewSectionView::heightWithString(soundHeaderText(), pf::Font::boldSystem(14)) + 15;
    return 15;
}

qreal NotificationConfigureViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section == 0 ? SettingsViewSectionView::heightWithString(helpText(), helpFont()) : 1;
}

// Sections 0, 3 and 4 get no view, only the height of 15.
pf::View *NotificationConfigureViewController::tableViewViewForHeaderInSection(pf::TableView *table, int section)
{
    if (section == 1) {
        SettingsViewSectionView *header = defaultSectionView();
        header->titleLabel()->setText(QStringLiteral("通知类型"));
        return header;
    }
    if (section == 2)
        return textSection(soundHeaderText(), pf::Font::boldSystem(14), tableViewHeightForHeaderInSection(table, 2),
                           view()->backgroundColor());
    return nullptr;
}

pf::View *NotificationConfigureViewController::tableViewViewForFooterInSection(pf::TableView *table, int section)
{
    if (section != 0)
        return nullptr;
    return textSection(helpText(), helpFont(), tableViewHeightForFooterInSection(table, 0), view()->backgroundColor());
}

JV_REGISTER_VIEW_CONTROLLER(NotificationConfigureViewController)
