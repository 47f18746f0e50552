#pragma once

#include <QString>
#include <QtGlobal>

// The level page's progress numbers: the next level's threshold (experience plus the gap still
// missing), the width the bar's fill takes and the two lines around the bar.
class ExperienceProgress
{
public:
    static constexpr qreal kBarWidth = 290;
    static inline const QString MissingPrefix = QStringLiteral("距离升级还有");
    static inline const QString MissingSuffix = QStringLiteral("点经验");

    ExperienceProgress() = delete;

    // The sum as 32-bit arithmetic has it: wrapped, never undefined.
    static qint32 threshold(qint32 expr, qint32 gap);
    // The share of the bar the experience fills, in single precision as the numbers are shown,
    // kept within the bar: a zero threshold gives an empty bar (no division), a gap below zero
    // a full one, and a negative threshold (a gap more negative than the experience) no fill.
    static qreal fillWidth(qint32 expr, qint32 gap, qreal barWidth = kBarWidth);
    // "当前经验值: E/N".
    static QString experienceText(qint32 expr, qint32 gap);
    // "距离升级还有%d点经验"; the number runs from MissingPrefix's length for numberLength(gap).
    static QString missingText(qint32 gap);
    static qsizetype numberLength(qint32 gap);
};
