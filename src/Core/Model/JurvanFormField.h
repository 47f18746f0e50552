#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// One input of a shop's order form that the buyer fills in.
class JurvanFormField : public pf::Coding
{
public:
    QString name; // the key of the value in the shop's data and the order information
    QString title;
    QString memo;
    bool optional = false;
    qint32 size = 0;      // longest accepted input; 0 for no limit
    qint32 fieldType = 0; // 1 digits only, 2 e-mail address, other values free text
    QStringList options;
    bool fixed = false;

    // Unchecked: anything that is not a dictionary reads as an empty one.
    static std::shared_ptr<JurvanFormField> fromDictionary(const QJsonValue &value);

    // The field in its wire form.
    QVariantMap dictionaryDesc() const;

    QString codingClassName() const override { return QStringLiteral("JurvanFormField"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanFormField> &archiveKeys();
};
