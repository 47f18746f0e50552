#pragma once

#include "UICommon/Sheets/StartEndDateWheelsView.h"

// Start and end dates as "yyyy-MM-dd" on year, month and day wheels; both start as today.
class StartEndDatePickerView : public StartEndDateWheelsView
{
    Q_OBJECT

public:
    explicit StartEndDatePickerView(const QRectF &frame = {}, QWidget *parent = nullptr);
};
