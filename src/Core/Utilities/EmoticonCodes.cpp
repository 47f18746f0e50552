#include "Core/Utilities/EmoticonCodes.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &codePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\[.+?\\]"), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

QList<EmoticonCodes::Range> EmoticonCodes::find(const QString &text)
{
    QList<Range> codes;
    QRegularExpressionMatchIterator matches = codePattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        codes.append({match.capturedStart(), match.capturedEnd()});
    }
    return codes;
}

bool EmoticonCodes::findWithin(const QString &text, const Range &within, Range *found)
{
    const QString part = text.mid(within.start, within.length());
    const QRegularExpressionMatch match = codePattern().match(part);
    if (!match.hasMatch())
        return false;
    *found = {within.start + match.capturedStart(), within.start + match.capturedEnd()};
    return true;
}
