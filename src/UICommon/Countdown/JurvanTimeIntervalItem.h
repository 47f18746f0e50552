#pragma once

#include <QColor>
#include <QString>

// One unit of a countdown row: a number in a small box and the unit text after it.
class JurvanTimeIntervalItem
{
public:
    // The number in the skin's main text colour ("a") on a clear box, the unit in white.
    JurvanTimeIntervalItem(const QString &timeString = {}, const QString &unitString = {});

    QString timeString;
    QString unitString;
    QColor timeTextColor;
    QColor timeBackgroundColor;
    QColor unitTextColor;

    bool operator==(const JurvanTimeIntervalItem &other) const = default;
};
