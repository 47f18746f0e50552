#pragma once

#include "UICommon/Sheets/StartEndDateWheelsView.h"

// Start and end times as "yyyy-MM-dd HH:mm:00" on year, month, day, hour and minute wheels; they
// start an hour and two hours from now.
class StartEndDateHourPickerView : public StartEndDateWheelsView
{
    Q_OBJECT

public:
    static constexpr qreal kYearWheelWidth = 80;
    static constexpr qreal kWheelWidth = 40;

    explicit StartEndDateHourPickerView(const QRectF &frame = {}, QWidget *parent = nullptr);

    qreal widthForComponent(pf::PickerView *picker, int component) override;
};
