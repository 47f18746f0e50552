#pragma once

#include <QString>
#include <QtGlobal>

// One segment of a segmented view: its title, its width in the row (0 until the screen sets it,
// as a rule the title's width plus a gap of the screen's), a badge (a null string shows none)
// and where the title sits: 0 left, 1 centred, 2 right. Screens subclass it to carry a value of
// their own.
class JurvanSegmentedItem
{
public:
    virtual ~JurvanSegmentedItem() = default;

    QString title;
    double width = 0;
    QString badge;
    qint64 textAlignment = 0;
};
