#include "Platform/Foundation/DatePattern.h"

namespace pf {

namespace {

// The fields this formatter knows: era-less Gregorian dates and times of day, with zones.
const QString FieldLetters = QStringLiteral("yMdHhmsSaEzZ");

} // namespace

bool DatePattern::Token::isNumeric() const
{
    if (field.isNull())
        return false;
    if (field == QLatin1Char('M'))
        return width <= 2;
    return QStringLiteral("ydHhmsS").contains(field);
}

DatePattern::DatePattern(const QString &pattern)
{
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                appendLiteral(QStringLiteral("'"));
                i += 2;
                continue;
            }
            QString quoted;
            for (++i; i < pattern.size(); ++i) {
                if (pattern.at(i) != QLatin1Char('\''))
                    quoted += pattern.at(i);
                else if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\''))
                    quoted += pattern.at(++i);
                else
                    break;
            }
            appendLiteral(quoted);
            ++i;
        } else if (FieldLetters.contains(c)) {
            qsizetype end = i;
            while (end < pattern.size() && pattern.at(end) == c)
                ++end;
            m_tokens.append(Token{c, int(end - i), {}});
            i = end;
        } else {
            appendLiteral(QString(c));
            ++i;
        }
    }
}

void DatePattern::appendLiteral(const QString &text)
{
    if (!m_tokens.isEmpty() && m_tokens.last().field.isNull())
        m_tokens.last().literal += text;
    else
        m_tokens.append(Token{QChar(), 0, text});
}

} // namespace pf
