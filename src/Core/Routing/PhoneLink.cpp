#include "Core/Routing/PhoneLink.h"

namespace {

const QLatin1String scheme("tel:");
const QLatin1String authorityMark("//");

} // namespace

bool PhoneLink::isPhoneLink(const QString &text)
{
    return text.startsWith(scheme, Qt::CaseInsensitive);
}

QString PhoneLink::number(const QString &text)
{
    if (!isPhoneLink(text))
        return text.trimmed();
    QString rest = text.mid(scheme.size());
    if (rest.startsWith(authorityMark))
        rest = rest.mid(authorityMark.size());
    return QUrl::fromPercentEncoding(rest.toUtf8()).trimmed();
}

QUrl PhoneLink::url(const QString &number)
{
    const QString digits = number.trimmed();
    if (digits.isEmpty())
        return {};
    QUrl link;
    link.setScheme(QStringLiteral("tel"));
    link.setPath(digits, QUrl::DecodedMode);
    return link;
}
