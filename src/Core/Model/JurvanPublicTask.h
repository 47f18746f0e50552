#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class TaskMessageCounts;

// One row of the conversation list.
class JurvanPublicTask : public pf::Coding
{
public:
    QString taskId;
    QString title;
    QString iconId;  // "imageId" on the wire, "icon" in the archive
    QString message; // summary of the last message
    QDateTime createTime;
    QDateTime updateTime;
    qint32 type = 0; // 2 a chat group, 1 a conversation with one user
    bool push = false;

    // The conversation has unread messages, as the new-content counts say now (never stored).
    bool isNew(const TaskMessageCounts &counts) const;
    // Asks the default counts. GUI thread.
    bool isNew() const;

    // Accepts an empty dictionary.
    static std::shared_ptr<JurvanPublicTask> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanPublicTask"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanPublicTask> &archiveKeys();
};
