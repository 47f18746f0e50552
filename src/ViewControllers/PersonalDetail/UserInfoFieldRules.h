#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

// What the single-field profile editors decide without a screen: how long a text counts, whether
// it may be sent, what a refused save says and how the address field starts.
class UserInfoFieldRules
{
public:
    UserInfoFieldRules() = delete;

    // The suffix the address field starts with under the default label, the cursor before it.
    static inline const QString BuildingSuffix = QStringLiteral("号楼");
    static inline const QString InvalidContentText = QStringLiteral("无效内容");
    static inline const QString ChangeFailedText = QStringLiteral("修改失败");

    // UTF-16 units, as the server counts: a character beyond the basic plane counts 2.
    static qsizetype count(const QString &text) { return text.size(); }
    // The alert that refuses the text, or a null string when it may be sent.
    static QString refusal(const QString &text, qint64 limit, bool refusesEmpty);
    // A refused save: the server's reason when it gave one as text, else the fallback.
    static QString failureText(const QVariant &error, const QString &fallback);

    struct Prefill
    {
        QString text;
        qsizetype cursor = 0;
    };
    // The address as opened; with none under the default label, the suffix with the cursor
    // before it, so that the number typed lands in front.
    static Prefill addressPrefill(const QString &address, bool defaultLabel);
};
