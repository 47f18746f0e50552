#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// The short record of the shop that sells a product.
class SimpleShop : public pf::Coding
{
public:
    QString itemId;
    QString lat;
    QString lng;
    QString ownerAddress;
    QString ownerAvatar; // image id
    QString ownerId;
    bool pin = false;
    qint32 type = 0;

    static std::shared_ptr<SimpleShop> fromDictionary(const QJsonValue &value);
    std::shared_ptr<SimpleShop> copy() const { return std::make_shared<SimpleShop>(*this); }

    QString codingClassName() const override { return QStringLiteral("SimpleShop"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<SimpleShop> &archiveKeys();
};
