#pragma once

#include <limits>
#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A chat group that a user can discover, apply to and chat in.
class JurvanGroup : public pf::Coding
{
public:
    static constexpr qint64 unknownCount = std::numeric_limits<qint64>::max();

    QString groupId;
    QString imageId;
    QString name;
    QString desc;
    qint32 type = -1;
    bool isVisible = false;
    quint64 maxMember = unknownCount;
    quint64 currentMember = unknownCount;
    qint64 apply = unknownCount; // 1 pending, -1 refused

    static std::shared_ptr<JurvanGroup> fromDictionary(const QJsonValue &value);

    // 1 a member, 2 applied, 3 refused, 0 none of these.
    qint32 visibleState() const;

    QString codingClassName() const override { return QStringLiteral("JurvanGroup"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanGroup> &archiveKeys();
};
