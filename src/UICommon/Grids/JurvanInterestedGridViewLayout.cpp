#include "UICommon/Grids/JurvanInterestedGridViewLayout.h"

JurvanInterestedGridViewLayout::JurvanInterestedGridViewLayout()
{
    setItemSize(QSizeF(ItemWidth, ItemHeight));
    setScrollDirection(ScrollDirection::Vertical);
    setSectionInset(QMarginsF(Spacing, 0, Spacing, 0));
    setMinimumInteritemSpacing(Spacing);
    setMinimumLineSpacing(Spacing);
}
