#pragma once

#include "UICommon/Grids/JurvanImagesCollectionViewCell.h"

// The add cell of the picked-images grid: its picture without a frame.
class PlaceholderCollectionViewCell : public JurvanImagesCollectionViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifierPlaceholder");

    explicit PlaceholderCollectionViewCell(QWidget *parent = nullptr);
};
