#include "UICommon/Sheets/StartEndDatePickerView.h"

#include "Platform/Foundation/Clock.h"

StartEndDatePickerView::StartEndDatePickerView(const QRectF &frame, QWidget *parent)
    : StartEndDateWheelsView(PickerDateWheels::Kind::Date, frame, parent)
{
    const QString today = wheels().stringFromDate(pf::Clock::now());
    setStartValue(today);
    setEndValue(today);
}
