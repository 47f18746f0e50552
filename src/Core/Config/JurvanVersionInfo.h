#pragma once

#include <QJsonValue>
#include <QString>

#include <memory>

// The newest version of the app, as the start-up reply and the version check describe it.
class JurvanVersionInfo
{
public:
    QString versionChanges; // "changes": what it changes, shown to the user
    QString versionURL; // "url": where to get it
    QString versionNum; // "version"
    QString minVer; // "minVer": the oldest version that may still run

    // Nil unless the value is a dictionary; each field is its entry as text (a number in
    // decimal), nil when missing or of another kind.
    static std::shared_ptr<JurvanVersionInfo> fromDictionary(const QJsonValue &value);
};
