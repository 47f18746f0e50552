#pragma once

#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"

#include <QList>

#include <memory>

// A settings row whose switch accessory (JVSDSettingsViewCell::SwitchAccessory) shows `on`.
class JVSDSettingsSwitchRow : public JurvanRow
{
public:
    bool on = false;

    // After the user flipped a switch: a cell made again for the row (scrolled back in, reused)
    // takes its value from the row, so every switch row of the table learns it.
    static void setOn(const QList<std::shared_ptr<JurvanSection>> &sections, bool on)
    {
        for (const auto &section : sections)
            for (const auto &row : section->rows)
                if (auto *switchRow = dynamic_cast<JVSDSettingsSwitchRow *>(row.get()))
                    switchRow->on = on;
    }
};
