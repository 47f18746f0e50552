#pragma once

#include <QString>

namespace pf {
class PickerView;
} // namespace pf

// Turns the hour and minute wheels of the business-hours sheet to a time.
class UIPickerViewJurvanPSHoursView
{
public:
    // Rows near the middle of the wheels that read back as hour and minute: 16368 is 682 × 24,
    // 16380 is 273 × 60.
    static constexpr int kHourBaseRow = 16368;
    static constexpr int kMinuteBaseRow = 16380;

    UIPickerViewJurvanPSHoursView() = delete;

    // "HH:mm"; a missing part counts as 0.
    static void selectTime(pf::PickerView *picker, const QString &time, bool animated);
};
