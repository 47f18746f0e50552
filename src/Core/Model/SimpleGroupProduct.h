#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// The short form of a group-buy product that a user record carries.
class SimpleGroupProduct : public pf::Coding
{
public:
    QString productId;
    QString imageId;
    QString name;
    float price = 0.0f; // "groupPrice" on the wire, "price" in the archive
    qint32 type = 0;

    static std::shared_ptr<SimpleGroupProduct> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("SimpleGroupProduct"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<SimpleGroupProduct> &archiveKeys();
};
