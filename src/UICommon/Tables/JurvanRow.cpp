#include "UICommon/Tables/JurvanRow.h"

void JurvanRow::setCellClass(const QString &className)
{
    m_cellClass = className;
    m_identifier = className;
}
