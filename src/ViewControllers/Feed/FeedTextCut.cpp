#include "ViewControllers/Feed/FeedTextCut.h"

QString FeedTextCut::prefix(const QString &text, int length)
{
    if (length >= text.size())
        return text;
    if (length <= 0)
        return QString(QLatin1String(""));
    const int kept = text.at(length - 1).isHighSurrogate() ? length - 1 : length;
    return text.left(kept);
}

QString FeedTextCut::cutWithEllipsis(const QString &text, int threshold, int keep)
{
    if (text.size() < threshold)
        return text;
    return prefix(text, keep) + QStringLiteral("…");
}
