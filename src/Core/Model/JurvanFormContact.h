#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanUser;

// The contact card of a shop's owner.
class JurvanFormContact : public pf::Coding
{
public:
    QString name;
    QString memo;
    QString tel;
    QString qq;
    QString address;
    QString email;
    std::shared_ptr<JurvanUser> user;

    static std::shared_ptr<JurvanFormContact> fromDictionary(const QJsonValue &value);

    // The card's texts under their wire keys, nil ones left out; the user is not included.
    QVariantMap dictionaryDesc() const;

    QString codingClassName() const override { return QStringLiteral("JurvanFormContact"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanFormContact> &archiveKeys();
};
