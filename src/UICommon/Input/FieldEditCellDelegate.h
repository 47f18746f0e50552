#pragma once

#include "UICommon/Input/JVSDTextViewDelegate.h"

#include <QRectF>

class FieldEditCell;

// The events of a field edit row's input, passed on with the input, and one more: the row grew
// or shrank with its text (optional).
class FieldEditCellDelegate : public JVSDTextViewDelegate
{
public:
    virtual void fieldEditCellDidChangeFrameTo(FieldEditCell *cell, const QRectF &frame)
    {
        (void)cell;
        (void)frame;
    }
};
