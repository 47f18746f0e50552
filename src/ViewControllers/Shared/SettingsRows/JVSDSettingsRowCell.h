#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

// The settings row cell as the declarative table makes it by class name: white, without a
// selection highlight, its title in the row's text, colour and alignment, the row's accessory,
// and the switch of a JVSDSettingsSwitchRow set to the row's value.
class JVSDSettingsRowCell : public JVSDSettingsViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("JVSDSettingsRowCell");

    JVSDSettingsRowCell(qint64 cellStyle, const QString &reuseIdentifier);

    void setRow(const std::shared_ptr<JurvanRow> &row) override;
};
