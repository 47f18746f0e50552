#pragma once

#include "UICommon/Tables/JurvanRow.h"

// A settings row whose switch accessory (JVSDSettingsViewCell::SwitchAccessory) shows `on`.
class JVSDSettingsSwitchRow : public JurvanRow
{
public:
    bool on = false;
};
