#pragma once

#include "Platform/UI/Controls/TextChangeFilter.h"

#include <QString>
#include <QtGlobal>

// What one keystroke in the quantity field would make: the text, the number it reads as, and
// whether it stays within the maximum (grey) or passes it (red). Deleting one character always
// reads as within.
struct NumberSelectKeystroke
{
    QString text;
    qint64 value = 0;
    bool withinMaximum = true;

    static NumberSelectKeystroke evaluate(const QString &current, const pf::TextChange &change, qint64 maxValue);

    // The leading integer of a text as the phone's string readers take it: blanks skipped, an
    // optional sign, the digits up to the first other character, saturated at the type's limits;
    // 0 when there is none.
    static qint64 longLongValue(const QString &text);
    static qint32 intValue(const QString &text);
};
