#pragma once

#include "UICommon/Cells/JurvanCellView.h"

// A prompt line of the already-bound screens: the text at the top of the content and the detail
// at its bottom, each as high as it needs for the content's width.
class UserBindedCellView : public JurvanCellView
{
    Q_OBJECT

public:
    explicit UserBindedCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

protected:
    void layoutSubviews() override;
};
