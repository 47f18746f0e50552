#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// The user's contact card: name, address and phone.
class JurvanUserContact : public pf::Coding
{
public:
    QString userId; // "0" or nil: the user has no card yet
    QString name;
    QString address;
    QString phone;

    // Accepts an empty dictionary; the card's fields are read only for a real owner.
    static std::shared_ptr<JurvanUserContact> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanUserContact"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanUserContact> &archiveKeys();
};
