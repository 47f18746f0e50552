#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

// A payment result as the payment library hands it over: the status ("resultStatus", 9000 paid,
// 8000 being processed, 6001 cancelled by the user, 6002 network failure, 4000 failed), a memo,
// and the result text. The result text is the order string the platform returns with its
// verdict and signature appended: key="value" pairs joined by "&", the last two "sign_type" and
// "sign"; the signature covers everything before "&sign_type". Reading never fails: a result
// text that does not parse has no fields and nothing signed.
class AlipayResult
{
public:
    static constexpr int StatusPaid = 9000;
    static constexpr int StatusProcessing = 8000;
    static constexpr int StatusFailed = 4000;
    static constexpr int StatusCancelled = 6001;
    static constexpr int StatusNetworkError = 6002;

    AlipayResult() = default;
    explicit AlipayResult(const QVariantMap &resultDic);

    // The integer status; 0 when missing or not a number.
    int resultStatus() const { return m_resultStatus; }
    const QString &memo() const { return m_memo; }
    const QString &result() const { return m_result; }

    // A field of the result text; null when absent.
    QString valueForKey(const QString &key) const;
    // A field of the part the signature covers; null when absent there. Verdicts ("success")
    // are read here, so a field appended after the signature counts for nothing.
    QString signedValueForKey(const QString &key) const;
    // The text the signature covers; null when the result text is unsigned or does not parse.
    const QString &signedString() const { return m_signedString; }
    QString signType() const { return valueForKey(QStringLiteral("sign_type")); }
    QString sign() const { return valueForKey(QStringLiteral("sign")); }

private:
    bool parseResult();
    QString firstValue(const QString &key, qsizetype fieldCount) const;

    int m_resultStatus = 0;
    QString m_memo;
    QString m_result;
    QList<QPair<QString, QString>> m_fields;
    QString m_signedString;
    qsizetype m_signedFieldCount = 0;
};
