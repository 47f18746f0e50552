/*
 * Fills a settings cell from a row of the declarative table; the class is registered so that the
 * table can make it by name. setRow can run again on a reused cell, so it sets text, colour,
 * alignment and accessory each time.
 */
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsRowCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsSwitchRow.h"

JURVAN_REGISTER_CELL_CLASS(JVSDSettingsRowCell)

JVSDSettingsRowCell::JVSDSettingsRowCell(qint64 cellStyle, const QString &reuseIdentifier)
    : JVSDSettingsViewCell(int(cellStyle), reuseIdentifier)
{
    // Replaces the default selection style that the base constructor has just set.
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
}

void JVSDSettingsRowCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (!row)
        return;
    titleLabel()->setText(row->text);
    // A row without a valid colour takes the skin's.
    titleLabel()->setTextColor(row->textColor.isValid() ? row->textColor : skinColor(SkinPalette::a));
    titleLabel()->setTextAlignment(row->textAlignment);
    setAccessoryKind(int(row->accessoryType));
    // Has to follow setAccessoryKind, which creates the switch that is set here.
    if (const auto *switchRow = dynamic_cast<const JVSDSettingsSwitchRow *>(row.get()); switchRow && switcher())
        switcher()->setOn(switchRow->on);
}
