#include "Core/Utilities/GraphemeBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

QTextBoundaryFinder finderAt(const QString &text, qsizetype position)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(std::clamp<qsizetype>(position, 0, text.size()));
    return finder;
}

} // namespace

bool GraphemeBoundaries::isBoundary(const QString &text, qsizetype position)
{
    return position <= 0 || position >= text.size() || finderAt(text, position).isAtBoundary();
}

qsizetype GraphemeBoundaries::atOrBefore(const QString &text, qsizetype position)
{
    if (isBoundary(text, position))
        return std::clamp<qsizetype>(position, 0, text.size());
    QTextBoundaryFinder finder = finderAt(text, position);
    return std::max<qsizetype>(finder.toPreviousBoundary(), 0);
}

qsizetype GraphemeBoundaries::atOrAfter(const QString &text, qsizetype position)
{
    if (isBoundary(text, position))
        return std::clamp<qsizetype>(position, 0, text.size());
    QTextBoundaryFinder finder = finderAt(text, position);
    const qsizetype next = finder.toNextBoundary();
    return next < 0 ? text.size() : next;
}

qsizetype GraphemeBoundaries::startOfLast(const QString &text)
{
    QTextBoundaryFinder finder = finderAt(text, text.size());
    return std::max<qsizetype>(finder.toPreviousBoundary(), 0);
}
