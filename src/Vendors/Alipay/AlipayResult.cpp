#include "Vendors/Alipay/AlipayResult.h"

namespace {

QString textOf(const QVariant &value)
{
    return value.canConvert<QString>() ? value.toString() : QString();
}

} // namespace

AlipayResult::AlipayResult(const QVariantMap &resultDic)
    : m_memo(textOf(resultDic.value(QStringLiteral("memo")))),
      m_result(textOf(resultDic.value(QStringLiteral("result"))))
{
    bool numeric = false;
    const int status = textOf(resultDic.value(QStringLiteral("resultStatus"))).toInt(&numeric);
    m_resultStatus = numeric ? status : 0;
    if (!parseResult()) {
        m_fields.clear();
        m_signedString = QString();
        m_signedFieldCount = 0;
    }
}

QString AlipayResult::valueForKey(const QString &key) const
{
    return firstValue(key, m_fields.size());
}

QString AlipayResult::signedValueForKey(const QString &key) const
{
    return firstValue(key, m_signedFieldCount);
}

QString AlipayResult::firstValue(const QString &key, qsizetype fieldCount) const
{
    for (qsizetype i = 0; i < fieldCount; ++i) {
        if (m_fields.at(i).first == key)
            return m_fields.at(i).second;
    }
    return QString();
}

// Values are quoted and may hold "&" or "=", so the text is scanned pair by pair rather than
// split.
bool AlipayResult::parseResult()
{
    const QString &text = m_result;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype pairStart = at;
        const qsizetype equals = text.indexOf(QLatin1Char('='), at);
        if (equals <= at)
            return false;
        const QString key = text.mid(at, equals - at);
        qsizetype valueEnd;
        QString value;
        if (equals + 1 < text.size() && text.at(equals + 1) == QLatin1Char('"')) {
            const qsizetype closing = text.indexOf(QLatin1Char('"'), equals + 2);
            if (closing < 0)
                return false;
            value = text.mid(equals + 2, closing - equals - 2);
            valueEnd = closing + 1;
        } else {
            valueEnd = text.indexOf(QLatin1Char('&'), equals);
            if (valueEnd < 0)
                valueEnd = text.size();
            value = text.mid(equals + 1, valueEnd - equals - 1);
        }
        if (valueEnd < text.size() && text.at(valueEnd) != QLatin1Char('&'))
            return false;
        if (key == QLatin1String("sign_type") && m_signedString.isNull() && pairStart > 0) {
            m_signedString = text.left(pairStart - 1);
            m_signedFieldCount = m_fields.size();
        }
        m_fields.append({key, value});
        at = valueEnd + 1;
    }
    return true;
}
