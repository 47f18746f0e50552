#include "UICommon/Sheets/StartEndDateHourPickerView.h"

#include "Platform/Foundation/Clock.h"

StartEndDateHourPickerView::StartEndDateHourPickerView(const QRectF &frame, QWidget *parent)
    : StartEndDateWheelsView(PickerDateWheels::Kind::DateHour, frame, parent)
{
    const QDateTime starts = pf::Clock::now().addSecs(3600);
    setStartValue(wheels().stringFromDate(starts));
    setEndValue(wheels().stringFromDate(starts.addSecs(3600)));
}

qreal StartEndDateHourPickerView::widthForComponent(pf::PickerView *, int component)
{
    return component == 0 ? kYearWheelWidth : kWheelWidth;
}
