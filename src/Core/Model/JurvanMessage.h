#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanAudioComment;

// A notice from the app's administrators, whose one article link is taken out of its text.
class JurvanMessage : public pf::Coding
{
public:
    std::optional<double> messageId;
    std::optional<double> createTime; // milliseconds since 1970
    QString message;
    std::optional<double> status;     // 1 read
    std::optional<double> userId;

    static std::shared_ptr<JurvanMessage> fromDictionary(const QJsonValue &value);

    // Not archived: a restored message has no article link.
    const QString &articleId() const { return m_articleId; }
    const QString &articleTitle() const { return m_articleTitle; }
    // "hasRead" or "unread".
    QString statusString() const;
    // The comment the message lists show in place of the message.
    std::shared_ptr<JurvanAudioComment> convertToComment() const;

    bool operator==(const JurvanMessage &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanMessage"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanMessage> &archiveKeys();
    void takeOutArticleLink();

    QString m_articleId;
    QString m_articleTitle;
};
