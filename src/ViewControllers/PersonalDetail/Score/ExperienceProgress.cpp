/*
 * Works out the bar's numbers and texts from the experience and the gap, with threshold() as the
 * one place where their sum is made.
 */
#include "ViewControllers/PersonalDetail/Score/ExperienceProgress.h"

#include <algorithm>

qint32 ExperienceProgress::threshold(qint32 expr, qint32 gap)
{
    return qint32(quint32(expr) + quint32(gap));
}

qreal ExperienceProgress::fillWidth(qint32 expr, qint32 gap, qreal barWidth)
{
    const qint32 next = threshold(expr, gap);
    if (next == 0)
        return 0;
    // With 30 experience and a gap of 70 the share is 0.3, which fills about 87 of 290.
    const double share = double(float(expr) / float(next));
    // barWidth must not be negative: std::clamp is undefined when its bounds are reversed.
    return std::clamp(share * barWidth, 0.0, barWidth);
}

QString ExperienceProgress::experienceText(qint32 expr, qint32 gap)
{
    return QStringLiteral("当前经验值: %1/%2").arg(expr).arg(threshold(expr, gap));
}

QString ExperienceProgress::missingText(qint32 gap)
{
    return MissingPrefix + QString::number(gap) + MissingSuffix;
}

qsizetype ExperienceProgress::numberLength(qint32 gap)
{
    return QString::number(gap).size();
}
