#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A user's recommendation of a product.
class ProductRecommendInfo : public pf::Coding
{
public:
    QString avatar; // image id
    QString name;
    QString regionName;
    QDateTime time;
    QString userId;
    QString words;

    static std::shared_ptr<ProductRecommendInfo> fromDictionary(const QJsonValue &value);
    std::shared_ptr<ProductRecommendInfo> copy() const { return std::make_shared<ProductRecommendInfo>(*this); }

    QString codingClassName() const override { return QStringLiteral("ProductRecommendInfo"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<ProductRecommendInfo> &archiveKeys();
};
