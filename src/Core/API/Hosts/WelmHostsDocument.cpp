#include "Core/API/Hosts/WelmHostsDocument.h"

#include "Platform/Foundation/JsonReader.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString hostField(const QJsonObject &document, const QString &key)
{
    const QString host = document.value(key).toString();
    return WelmHostsDocument::isBareHostName(host) ? host : QString();
}

} // namespace

bool WelmHostsDocument::isBareHostName(const QString &host)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]{0,252})(?::[0-9]{1,5})?$"));
    return pattern.match(host).hasMatch();
}

std::optional<WelmHostsDocument> WelmHostsDocument::fromJson(const QByteArray &text)
{
    const std::optional<QJsonObject> json = pf::JsonReader::readObject(text);
    if (!json)
        return std::nullopt;
    const QJsonObject &fields = *json;
    WelmHostsDocument document{hostField(fields, QStringLiteral("main")), hostField(fields, QStringLiteral("backup")),
                               hostField(fields, QStringLiteral("image")),
                               fields.value(QStringLiteral("verifyPath")).toString(),
                               fields.value(QStringLiteral("verifyText")).toString()};
    const bool plainPath = document.verifyPath.startsWith(QLatin1Char('/'))
        && !document.verifyPath.startsWith(QStringLiteral("//"));
    if (!plainPath || document.verifyText.isEmpty())
        return std::nullopt;
    return document;
}
