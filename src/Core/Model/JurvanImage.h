/*
 * Declares the record for a server picture, which is filled from either JSON form, compared by
 * content and saved through the coding interface.
 */
#pragma once

#include <memory>
#include <optional>

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class DomValue;

// A server image with its size, kind, caption and link.
class JurvanImage : public pf::Coding
{
public:
    qint32 width = 0;
    qint32 height = 0;
    qint32 size = 0;
    QString imageId;
    QString type;
    QString desc;
    // Can be unset, so test it before reading; fromDictionary takes it from the first of the
    // server's links.
    std::optional<QJsonObject> linkInfo;

    // Accepts an empty dictionary.
    static std::shared_ptr<JurvanImage> fromDictionary(const QJsonValue &value);
    static std::shared_ptr<JurvanImage> fromDictionary(const DomValue &value);

    // linkInfo takes no part.
    bool operator==(const JurvanImage &other) const;
    std::shared_ptr<JurvanImage> copy() const;

    QString codingClassName() const override { return QStringLiteral("JurvanImage"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    // Defined only in the .cpp, so code that instantiates it has to live there too.
    template <class Reader>
    static std::shared_ptr<JurvanImage> readFrom(const typename Reader::Value &value);
    static const ArchiveKeys<JurvanImage> &archiveKeys();
};
