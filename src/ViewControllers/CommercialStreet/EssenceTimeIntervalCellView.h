#pragma once

#include "UICommon/Countdown/JurvanTimeIntervalViewDataSource.h"
#include "UICommon/Countdown/TimeIntervalCellView.h"

// The countdown strip in a featured card's picture corner: a 10-point caption over white units.
class EssenceTimeIntervalCellView : public TimeIntervalCellView, public JurvanTimeIntervalViewDataSource
{
    Q_OBJECT

public:
    explicit EssenceTimeIntervalCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanTimeIntervalItemView *timeIntervalViewItemViewAtIndex(JurvanTimeIntervalView *view, int index) override;
};
