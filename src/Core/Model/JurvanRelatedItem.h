#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// One related item under an article page.
class JurvanRelatedItem : public pf::Coding
{
public:
    QString title;
    QString itemId;
    QString articleId;
    qint32 actionType = 0; // archived as "action"

    // Unchecked guard: anything that is not a dictionary reads as an empty one.
    static std::shared_ptr<JurvanRelatedItem> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanRelatedItem"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanRelatedItem> &archiveKeys();
};
