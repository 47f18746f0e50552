#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanImage;

// A local service business (a plumber, a locksmith, a clinic) of the service directory.
class JurvanServiceProvider : public pf::Coding
{
public:
    QString spId;
    QString spName;
    QString spAddress;
    QString spTel;
    std::shared_ptr<JurvanImage> image;
    QString lat;
    QString lng;
    QString spMemo;
    QString spTimes; // how often users called, as decimal text
    qint32 comments = 0;

    // Accepts an empty dictionary.
    static std::shared_ptr<JurvanServiceProvider> fromDictionary(const QJsonValue &value);
    // The copy has a picture record of its own.
    std::shared_ptr<JurvanServiceProvider> copy() const;

    // The same provider: the same object, or the same id. A provider without an id is only
    // itself.
    bool operator==(const JurvanServiceProvider &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanServiceProvider"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanServiceProvider> &archiveKeys();
};
