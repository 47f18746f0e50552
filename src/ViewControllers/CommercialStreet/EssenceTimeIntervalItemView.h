#pragma once

#include "UICommon/Countdown/JurvanTimeIntervalItemView.h"

// One unit of a featured card's countdown: white text on clear, no box, no gap.
class EssenceTimeIntervalItemView : public JurvanTimeIntervalItemView
{
    Q_OBJECT

public:
    explicit EssenceTimeIntervalItemView(const QRectF &frame = {}, QWidget *parent = nullptr);
};
