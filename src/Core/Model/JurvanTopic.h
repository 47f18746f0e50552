/*
 * Declares a topic as plain public values with two ways to build it from JSON, content equality
 * and archiving hooks.
 */
#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class DomValue;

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
    static std::shared_ptr<JurvanTopic> fromDictionary(const DomValue &value);

    bool operator==(const JurvanTopic &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanTopic"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    // Defined in the source file, so it can be instantiated there only; support for another reader
    // needs a new overload beside the existing two.
    template <class Reader>
    static std::shared_ptr<JurvanTopic> readFrom(const typename Reader::Value &value);
    static const ArchiveKeys<JurvanTopic> &archiveKeys();
};
