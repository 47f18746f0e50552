#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A topic that an article belongs to.
class JurvanTopic : public pf::Coding
{
public:
    QString topicId;
    QString name;
    QString imageId;
    QString topicDescription;
    bool hasFollowed = false;

    static std::shared_ptr<JurvanTopic> fromDictionary(const QJsonValue &value);

    bool operator==(const JurvanTopic &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanTopic"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanTopic> &archiveKeys();
};
