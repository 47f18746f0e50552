#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

// The texts, link and code with which a group-buy page shares its product.
class ProductShareInfo
{
public:
    QString shareCode;
    QString shareDesc;
    QString shareName;
    QString shareText;
    QString shareURL;

    static std::shared_ptr<ProductShareInfo> fromDictionary(const QJsonValue &value);
};
