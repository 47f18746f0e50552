#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class DomValue;

// Where an article comes from. No equality of its own: sources compare by identity.
class JurvanSource : public pf::Coding
{
public:
    QString sourceId;
    QString name;
    QString imageId;
    QString sourceUrl;

    // Accepts an empty dictionary.
    static std::shared_ptr<JurvanSource> fromDictionary(const QJsonValue &value);
    static std::shared_ptr<JurvanSource> fromDictionary(const DomValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanSource"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    template <class Reader>
    static std::shared_ptr<JurvanSource> readFrom(const typename Reader::Value &value);
    static const ArchiveKeys<JurvanSource> &archiveKeys();
};
