#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// One holder of a shop's member card, as the owner's member list shows it.
class JurvanShopMember : public pf::Coding
{
public:
    QString avatar; // avatar key
    QString name;
    QString userId;
    QString phoneNumber;
    QDateTime joinDate;

    // Unchecked: anything that is not a dictionary reads as an empty one.
    static std::shared_ptr<JurvanShopMember> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanShopMember"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanShopMember> &archiveKeys();
};
