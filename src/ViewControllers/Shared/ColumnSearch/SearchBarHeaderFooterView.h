#pragma once

#include "UICommon/Headers/JurvanHeaderFooterView.h"

// The prompt under the column search's rows ("清除全部搜索记录", "无搜索记录", "无搜索结果"): one
// centred bold line in "b" with 28 points above and 10 below.
class SearchBarHeaderFooterView : public JurvanHeaderFooterView
{
    Q_OBJECT

public:
    explicit SearchBarHeaderFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The size of a prompt of one line, measured once per process.
    static QSizeF defaultSize();
};
