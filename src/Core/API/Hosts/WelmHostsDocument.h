#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The hosts document of host discovery (docs/SAMPLE_SERVER.md): a JSON object naming the main,
// backup and image hosts, the path every host answers its verify text at, and that text. A
// host name that is not a bare "name" or "name:port" is dropped, so the document cannot point
// the client at a path or another scheme.
struct WelmHostsDocument
{
    QString mainHost;
    QString backupHost;
    QString imageHost;
    QString verifyPath;
    QString verifyText;

    // nullopt unless the text is a JSON object with a usable verify path and text.
    static std::optional<WelmHostsDocument> fromJson(const QByteArray &text);
    static bool isBareHostName(const QString &host);
};
