#pragma once

#include "Platform/UI/Controls/Label.h"

// A badge: white bold 12-point text centred on an orange-red rounded rectangle (corner radius
// 2.5, the view's own corner radius). Callers give it a frame and a short text ("Lv.3", "精华").
class JurvanTagLabel : public pf::Label
{
    Q_OBJECT

public:
    static inline const QColor BadgeColor{242, 87, 45};

    explicit JurvanTagLabel(const QRectF &frame = {}, QWidget *parent = nullptr);
};
