#pragma once

#include "UICommon/Cells/JurvanCellView.h"

// The product's name (bold 13) over its description (12, lines 4 apart), both wrapping; the
// height follows the texts.
class ProductDescriptionView : public JurvanCellView
{
    Q_OBJECT

public:
    explicit ProductDescriptionView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setName(const QString &name);
    // A null description shows as an empty one.
    void setDesc(const QString &desc);
};
