#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A public message under a product, which anybody can write, reply to and like.
class ProductComment : public pf::Coding
{
public:
    QString commentId;
    bool hot = false;
    QString content;
    QString userName;
    QString userAvatar;
    QString userId;
    QDateTime createTime;
    qint32 likedCount = 0;
    bool liked = false;

    static std::shared_ptr<ProductComment> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("ProductComment"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<ProductComment> &archiveKeys();
};
