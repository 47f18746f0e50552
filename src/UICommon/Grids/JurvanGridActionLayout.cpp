#include "UICommon/Grids/JurvanGridActionLayout.h"

JurvanGridActionLayout::JurvanGridActionLayout()
{
    setItemSize(QSizeF(70, 70));
    setScrollDirection(ScrollDirection::Vertical);
    setSectionInset(QMarginsF(20, 20, 60, 0));
    setMinimumLineSpacing(20);
    setMinimumInteritemSpacing(15);
}
