/*
 * Composes message replies and serves them from a local copy of the sample portal. A test builds
 * rows with message or messages, wraps them with page, and pairs each reply with a type and offset
 * in an Answer. MessagesServer turns the answers into route variants in a temporary folder, starts
 * a LocalServer on it and points the shared HTTP client at that host, so it has to be constructed
 * before the code under test asks for anything.
 */
#pragma once

#include "Core/API/Transport/JurvanHttpClient.h"
#include "support/LocalServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>

#include <memory>

namespace messagestest {

// A message of the centre as the server sends it. Type 3 takes its extension from what it
// carries: a post makes 1, a comment 2 with its article, 3 without.
inline QJsonObject message(const QString &id, int type, const QJsonObject &extra = {})
{
    QJsonObject fields{{"id", id},
                       {"type", type},
                       {"userId", 2001},
                       {"time", qint64(1717200000000)},
                       {"user", QJsonObject{{"userId", 2003}, {"name", QStringLiteral("老街茶客")}}},
                       {"msg", QStringLiteral("希望能尽快落实。")}};
    // Extras go in after the defaults, so an extra with the key "msg" or "user" replaces the
    // default value.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

inline QJsonArray messages(const QStringList &ids, int type = 2)
{
    QJsonArray list;
    for (const QString &id : ids)
        list.append(message(id, type));
    return list;
}

// One answer of "user/messages": the type and offset it answers, and the reply sent.
struct Answer
{
    QString type;
    QString offset;
    QJsonValue reply;
};

// The sample portal whose "user/messages" answers as scripted, to anybody; another query finds
// no route variant.
class MessagesServer
{
public:
    explicit MessagesServer(const QList<Answer> &answers)
    {
        copyFolder(LocalServer::bundledData(), m_dir.path());
        QJsonArray variants;
        for (const Answer &answer : answers) {
            // An empty offset is written as a JSON null in the condition, not as an empty string.
            const QJsonValue offset = answer.offset.isEmpty() ? QJsonValue() : QJsonValue(answer.offset);
            variants.append(QJsonObject{{"when", QJsonObject{{"type", answer.type}, {"offset", offset}}},
                                        {"reply", answer.reply}});
        }
        // Opening for writing truncates, so this replaces a copied route of the same name, and the
        // folder is complete before the server starts on it.
        write(QStringLiteral("routes/api/user/messages.json"), QJsonObject{{"variants", variants}});
        server = std::make_unique<LocalServer>(m_dir.path());
        JurvanHttpClient::setAPIHost(server->host());
    }
    // The body runs before the members are destroyed, so the cache is cleared while the server
    // object still exists.
    ~MessagesServer() { JurvanHttpClient::sharedClient().clearConnectionCache(); }

    std::unique_ptr<LocalServer> server;

private:
    static void copyFolder(const QString &from, const QString &to)
    {
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
            // QFile::copy does not create folders, so the target's parent has to exist first.
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
    }
    void write(const QString &name, const QJsonObject &content)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(content).toJson());
    }

    QTemporaryDir m_dir;
};

inline QJsonObject page(const QJsonArray &items, const QJsonValue &next)
{
    QJsonObject reply{{"code", 0}, {"items", items}};
    // Undefined leaves the key out, while a null is sent as an explicit null.
    if (!next.isUndefined())
        reply.insert(QStringLiteral("next"), next);
    return reply;
}

} // namespace messagestest
