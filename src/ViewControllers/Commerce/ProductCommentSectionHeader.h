#pragma once

#include "UICommon/Cells/JurvanCellView.h"

// The title over a group of messages ("最有用留言", "最新留言"): bold 14 in skin "a" on the
// table's colour, 8 points in on every side, a line under it.
class ProductCommentSectionHeader : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal kInset = 8;
    static constexpr qreal kFontSize = 14;

    ProductCommentSectionHeader(const QString &title, const QColor &background, QWidget *parent = nullptr);

    // The fitted height of a header with the title; measured once per title.
    static qreal height(const QString &title);
};
