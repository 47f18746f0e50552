#include "UICommon/Sheets/UIPickerViewJurvanPSHoursView.h"

#include "Platform/UI/Controls/PickerView.h"
#include "UICommon/Sheets/NSStringJurvanPSHoursView.h"

namespace {

// The leading whole number of a text, as the phone's integer value reads it: spaces, a sign and
// digits; 0 when there is none. Wheels hold far fewer rows than an int counts.
int integerValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < trimmed.size() && trimmed.at(i) == QLatin1Char('-');
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('-') || trimmed.at(i) == QLatin1Char('+')))
        ++i;
    qint64 value = 0;
    for (; i < trimmed.size() && trimmed.at(i) >= QLatin1Char('0') && trimmed.at(i) <= QLatin1Char('9'); ++i)
        value = std::min<qint64>(value * 10 + trimmed.at(i).digitValue(), 1'000'000'000);
    return int(negative ? -value : value);
}

} // namespace

void UIPickerViewJurvanPSHoursView::selectTime(pf::PickerView *picker, const QString &time, bool animated)
{
    const int hour = integerValue(NSStringJurvanPSHoursView::hourString(time));
    const int minute = integerValue(NSStringJurvanPSHoursView::minuteString(time));
    picker->selectRow(kHourBaseRow + hour, 0, animated);
    picker->selectRow(kMinuteBaseRow + minute, 1, animated);
}
