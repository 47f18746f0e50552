#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanImage;
class JurvanUser;

// A buyer's rating and text for a product of a completed order.
class ProductReview : public pf::Coding
{
public:
    QString reviewId;
    QString productId;
    QString content;
    QList<std::shared_ptr<JurvanImage>> images; // none when the server sent none
    qint32 rate = 0;
    qint32 status = 0; // 0 standing, -1 deleted
    std::shared_ptr<JurvanUser> creator;
    QDateTime createTime;

    // Unchecked: anything that is not a dictionary reads as an empty one.
    static std::shared_ptr<ProductReview> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("ProductReview"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<ProductReview> &archiveKeys();
};
