#include "UICommon/Grids/PlaceholderCollectionViewCell.h"

PlaceholderCollectionViewCell::PlaceholderCollectionViewCell(QWidget *parent)
    : JurvanImagesCollectionViewCell(CellIdentifier, false, parent)
{
}
