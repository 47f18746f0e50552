/*
 * Shows three switch rows in two sections, all described by the constant table kRows. Titles and
 * setting keys are both looked up there by section and row, so a row's label and the key it stands
 * for cannot drift apart. Cells take their title from that lookup and are then handed to the
 * inherited configureSwitch.
 */
#include "ViewControllers/Settings/DiscoverSettingsViewController.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"

namespace {

struct Row
{
    int section;
    int row;
    const char16_t *title;
    const char *key;
};
// The section and row counts are written out separately in the data source methods below, so a row
// added here shows up only after those counts are raised too.
constexpr Row kRows[] = {
    {0, 0, u"可以在“有意思的人”里找到我", "disT1"},
    {0, 1, u"可以在“离我最近的人”里找到我", "disT2"},
    {1, 0, u"详细资料里显示我喜欢的文章", "wLikes"},
};

// Returns nullptr for a path outside the table; the callers turn that into an empty key list or a
// null title.
const Row *find(const pf::IndexPath &indexPath)
{
    for (const Row &row : kRows) {
        if (row.section == indexPath.section() && row.row == indexPath.row())
            return &row;
    }
    return nullptr;
}

} // namespace

QStringList DiscoverSettingsViewController::keysForRow(const pf::IndexPath &indexPath) const
{
    // Section 1, row 0 gives the single key "wLikes".
    const Row *row = find(indexPath);
    return row ? QStringList {QString::fromLatin1(row->key)} : QStringList();
}

QString DiscoverSettingsViewController::titleForRow(const pf::IndexPath &indexPath)
{
    const Row *row = find(indexPath);
    return row ? QString::fromUtf16(row->title) : QString();
}

int DiscoverSettingsViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 2;
}

int DiscoverSettingsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section == 0 ? 2 : section == 1 ? 1 : 0;
}

pf::TableViewCell *DiscoverSettingsViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                  const pf::IndexPath &indexPath)
{
    // A reused cell still carries its former row's content, so title and switch are set again
    // below for new and reused cells alike.
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(table->dequeueReusableCell(QStringLiteral("CellIdentifier")));
    if (!cell)
        cell = new JVSDSettingsViewCell(JVSDSettingsViewCell::Default, QStringLiteral("CellIdentifier"));
    cell->setBackgroundColor(Qt::white);
    cell->titleLabel()->setText(titleForRow(indexPath));
    cell->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    configureSwitch(cell, indexPath);
    return cell;
}

pf::View *DiscoverSettingsViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    if (section > 1)
        return nullptr;
    SettingsViewSectionView *header = defaultSectionView();
    header->titleLabel()->setText(section == 0 ? QStringLiteral("消息设置") : QStringLiteral("隐私设置"));
    return header;
}

qreal DiscoverSettingsViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return 1;
}

JV_REGISTER_VIEW_CONTROLLER(DiscoverSettingsViewController)
