#include "ViewControllers/PersonalDetail/UserInfoFieldRules.h"

#include "Core/Model/Support/JVSDUtilities.h"

QString UserInfoFieldRules::refusal(const QString &text, qint64 limit, bool refusesEmpty)
{
    if (refusesEmpty && JVSDUtilities::isEmptyString(text))
        return InvalidContentText;
    if (count(text) > limit)
        return QStringLiteral("对不起，超过%1字限制").arg(limit);
    return QString();
}

QString UserInfoFieldRules::failureText(const QVariant &error, const QString &fallback)
{
    return error.typeId() == QMetaType::QString ? error.toString() : fallback;
}

UserInfoFieldRules::Prefill UserInfoFieldRules::addressPrefill(const QString &address, bool defaultLabel)
{
    if (!address.isEmpty())
        return {address, address.size()};
    if (defaultLabel)
        return {BuildingSuffix, 0};
    return {};
}
